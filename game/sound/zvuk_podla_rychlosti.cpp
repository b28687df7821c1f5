/*
 * Turns the parent body's linear or angular speed into a sound that is muted or heard.
 * on_physics_step takes the speed from measure, lets start_pitch choose a pitch when the threshold
 * is crossed upwards, and then lets against_direction and the contact test silence the result.
 * rychlost_zaloha carries the speed to the next step, so it has to be written last.
 */
#include "game/sound/zvuk_podla_rychlosti.hpp"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/sound/object_sound.hpp"
#include "game/sound/pocet_dotykov_skript.hpp"

namespace game {

engine::TypeInfo zvuk_podla_rychlosti::describe() {
    using C = zvuk_podla_rychlosti;
    return engine::describe<C>("zvuk_podla_rychlosti")
        .field("zvuk", &C::zvuk)
        .field("uhlova_rychlost", &C::uhlova_rychlost)
        .field("min_rychlost", &C::min_rychlost)
        .field("rb", &C::rb)
        .field("rychlost", &C::rychlost)
        .field("rychlost_zaloha", &C::rychlost_zaloha)
        .field("nahodny_pitch", &C::nahodny_pitch)
        .field("druhy_pitch", &C::druhy_pitch)
        .field("original_pitch", &C::original_pitch)
        .field("zvuk_iba_v_smere", &C::zvuk_iba_v_smere)
        .field("iba_pri_dotyku", &C::iba_pri_dotyku)
        .field("trvanie_bez_dotyku", &C::trvanie_bez_dotyku)
        .field("iba_horizontal", &C::iba_horizontal)
        .field("iba_vertical", &C::iba_vertical);
}

void zvuk_podla_rychlosti::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(zvuk), "zvuk");
    rb = object_sound::parent_body(needs, object());
    // The counter is looked for only when spin is measured, the one mode in which on_physics_step
    // asks for contact.
    if (iba_pri_dotyku && uhlova_rychlost) counter_ = object_sound::contact_counter(needs, rb.get());
}

void zvuk_podla_rychlosti::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!zvuk) return;
    zvuk->set_mute(true);
    // Kept because start_pitch overwrites the source's pitch and has to come back to this value
    // for the other direction.
    original_pitch = zvuk->pitch();
}

// Needs rb to be set, which on_physics_step checks first. For a velocity of (3, -4) it returns 5
// without an axis, 3 with iba_horizontal and 4 with iba_vertical, the last with a signed speed of
// -4. With both axes on, the vertical one wins, as it is read last.
float zvuk_podla_rychlosti::measure(float& signed_speed) const {
    if (uhlova_rychlost) {
        signed_speed = rb->angular_velocity();
        return std::fabs(signed_speed);
    }
    const engine::Vec2 v = rb->velocity();
    signed_speed = 0;
    float speed = v.length();
    if (iba_horizontal) {
        speed = std::fabs(v.x);
        signed_speed = v.x;
    }
    if (iba_vertical) {
        speed = std::fabs(v.y);
        signed_speed = v.y;
    }
    return speed;
}

void zvuk_podla_rychlosti::start_pitch(float signed_speed) {
    if (nahodny_pitch) zvuk->set_pitch(engine::random::range(0.8f, 1.5f));
    // Linear mode without an axis has no direction to tell.
    const bool has_direction = uhlova_rychlost || iba_horizontal || iba_vertical;
    // A druhy_pitch of 0 means there is none. Otherwise it is used for positive speed and
    // original_pitch for the rest, and either replaces the random pitch set above.
    if (druhy_pitch != 0 && has_direction) zvuk->set_pitch(signed_speed > 0 ? druhy_pitch : original_pitch);
}

// The sign of zvuk_iba_v_smere names the wanted direction: with 1, a speed of -3 gives -3 and
// counts as against it. With 0 the product is never below 0, so both directions pass. With both
// axes on, one going the wrong way is enough; with neither, linear speed is never against.
bool zvuk_podla_rychlosti::against_direction() const {
    const float smer = float(zvuk_iba_v_smere);
    if (uhlova_rychlost) return rb->angular_velocity() * smer < 0;
    const engine::Vec2 v = rb->velocity();
    return (iba_vertical && v.y * smer < 0) || (iba_horizontal && v.x * smer < 0);
}

void zvuk_podla_rychlosti::on_physics_step() {
    if (!zvuk || !rb || object_sound::level_time() < 0.1) return;
    float signed_speed = 0;
    rychlost = measure(signed_speed);
    if (!uhlova_rychlost && rb->object().name().find("koli_zvuku_rb") != std::string::npos)
        engine::log::info("rychlost : " + std::to_string(rychlost));

    if (rychlost > min_rychlost) {
        // Only the step that rises past min_rychlost picks a pitch, so it holds until the body has
        // slowed down and sped up again. It is set before play, so that the sound starts with it.
        if (rychlost_zaloha <= min_rychlost) {
            start_pitch(signed_speed);
            if (!zvuk->loop()) zvuk->play();
        }
        zvuk->set_mute(false);
    } else {
        zvuk->set_mute(true);
    }
    // These two tests come after the speed decision and only mute. They leave rychlost alone, so a
    // sound silenced by them returns without a new start or a new pitch while the body stays fast.
    if (against_direction()) zvuk->set_mute(true);
    if (uhlova_rychlost && iba_pri_dotyku &&
        !object_sound::touched_lately(counter_.get(), trvanie_bez_dotyku))
        zvuk->set_mute(true);
    rychlost_zaloha = rychlost;
}

}  // namespace game
