/*
 * Drives the mute, pitch and volume of one sound from the speed of the parent's body.
 * on_first_active finds the parts, silences the sound and keeps its starting pitch;
 * on_physics_step then sets everything anew from the measured speed. The speed of the step before
 * stays in rychlost_zaloha, which is how the moment of crossing min_rychlost is noticed.
 */
#include "game/sound/zvuk_cart.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/sound/object_sound.hpp"
#include "game/sound/pocet_dotykov_skript.hpp"

namespace game {

engine::TypeInfo zvuk_cart::describe() {
    using C = zvuk_cart;
    return engine::describe<C>("zvuk_cart")
        .field("zvuk", &C::zvuk)
        .field("min_rychlost", &C::min_rychlost)
        .field("rb", &C::rb)
        .field("rychlost", &C::rychlost)
        .field("rychlost_zaloha", &C::rychlost_zaloha)
        .field("original_pitch", &C::original_pitch)
        .field("iba_pri_dotyku", &C::iba_pri_dotyku)
        .field("trvanie_bez_dotyku", &C::trvanie_bez_dotyku)
        .field("i1", &C::i1)
        .field("i2", &C::i2);
}

void zvuk_cart::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(zvuk), "zvuk");
    rb = object_sound::parent_body(needs, object());
    if (iba_pri_dotyku) counter_ = object_sound::contact_counter(needs, rb.get());
}

void zvuk_cart::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!needs.met()) return;
    zvuk->set_mute(true);
    // Read once, before any step overwrites the source's pitch, so the speed term is added to a
    // fixed base and does not pile up.
    original_pitch = zvuk->pitch();
}

void zvuk_cart::on_physics_step() {
    if (!zvuk || !rb || object_sound::level_time() < 1) return;
    // Uses the speed of the step before, as rychlost is refreshed below. With a base of 0.8,
    // min_rychlost 1 and speed 11 the pitch is 0.8 + 10 * 0.01 = 0.9; it is capped at 1.
    zvuk->set_pitch(std::min(original_pitch + (rychlost - min_rychlost) * 0.01f, 1.0f));
    rychlost = rb->velocity().length();
    zvuk->set_volume(object_sound::ramp(i1, i2, rychlost));
    if (rychlost > min_rychlost) {
        // A sound that does not loop is started only on the step that crosses the threshold; a
        // looping one is merely unmuted.
        if (rychlost_zaloha <= min_rychlost && !zvuk->loop()) zvuk->play();
        zvuk->set_mute(false);
    } else {
        zvuk->set_mute(true);
    }
    // Comes after the speed decision, so missing contact can silence the cart but contact alone
    // cannot make it sound.
    if (iba_pri_dotyku && !object_sound::touched_lately(counter_.get(), trvanie_bez_dotyku))
        zvuk->set_mute(true);
    rychlost_zaloha = rychlost;
}

}  // namespace game
