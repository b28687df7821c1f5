/*
 * Keeps a count of ground contacts through the collision callbacks and turns it, with the speed,
 * into a rolling sound and thumps. on_collision_begin and on_collision_end move pocet_dotykov up
 * and down, on_collision_stay measures the sliding speed, and on_frame mutes or unmutes the rumble
 * from both. A ball takes its speed from its body in on_frame instead.
 */
#include "game/sound/zvuk_kamen_skript.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/sound/PlaySound.hpp"
#include "game/sound/object_sound.hpp"

namespace game {

engine::TypeInfo zvuk_kamen_skript::describe() {
    using C = zvuk_kamen_skript;
    return engine::describe<C>("zvuk_kamen_skript")
        .field("min_rychlost", &C::min_rychlost)
        .field("min_rychlost_buch", &C::min_rychlost_buch)
        .field("tags", &C::tags)
        .field("rychlost", &C::rychlost)
        .field("pocet_dotykov", &C::pocet_dotykov)
        .field("zvuk_kamen", &C::zvuk_kamen)
        .field("cas_nedotyku", &C::cas_nedotyku)
        .field("cas_buch", &C::cas_buch)
        .field("ps", &C::ps)
        .field("gula", &C::gula);
}

void zvuk_kamen_skript::find_parts(engine::SceneNeeds& needs) {
    engine::SceneObject* gramec = needs.child(&object(), "gramec_kamen");
    ps = PlaySound::needed(needs, gramec, {"buch1", "buch2", "buch3"});
    zvuk_kamen = PlaySound::needed_channel(needs, gramec, "rolling");
    if (gula) rb_ = needs.component<engine::RigidBody>(&object());
}

void zvuk_kamen_skript::on_first_active() {
    // These two are added to the tags the scene gives, so ground with either of them counts in
    // addition to the scene's own.
    tags.push_back("poda");
    tags.push_back("Untagged");
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    // Starting the thump clock here keeps thumps away for the first 0.4 s.
    cas_buch = float(object_sound::game_clock());
}

// Returns how many entries of tags equal the other object's tag: 0 for ground that does not count,
// and 2 if the tag is listed twice.
int zvuk_kamen_skript::matches(const engine::Collision& collision) const {
    return int(std::count(tags.begin(), tags.end(), collision.other_collider->object().tag()));
}

void zvuk_kamen_skript::on_frame() {
    if (!zvuk_kamen) return;
    if (gula && rb_) rychlost = std::fabs(rb_->angular_velocity());
    // Between the two branches the mute stays as it was: if the last contact ended at 5.0, a
    // rumble that was on goes on until the clock passes 5.2.
    if (pocet_dotykov > 0 && rychlost > min_rychlost)
        zvuk_kamen->set_mute(false);
    else if (object_sound::game_clock() - cas_nedotyku > 0.2)
        zvuk_kamen->set_mute(true);
}

void zvuk_kamen_skript::on_collision_stay(const engine::Collision& collision) {
    // Only the sideways part counts, and the last value stays in rychlost after the contact ends.
    if (!gula && matches(collision) > 0) rychlost = std::fabs(collision.relative_velocity.x);
}

void zvuk_kamen_skript::on_collision_begin(const engine::Collision& collision) {
    // One pass for each matching entry, as in on_collision_end, so that the count comes back to 0
    // when the contacts are over.
    for (int n = matches(collision); n > 0; --n) {
        ++pocet_dotykov;
        const double now = object_sound::game_clock();
        const bool rolling_heard = zvuk_kamen && !zvuk_kamen->mute();
        // A thump sets cas_buch to now, so a second pass in the same call fails the 0.4 s test and
        // cannot thump again. Only the vertical part of the impact is compared, so a sideways
        // knock stays quiet.
        if (ps && !rolling_heard && now - cas_buch > 0.4 &&
            std::fabs(collision.relative_velocity.y) > min_rychlost_buch) {
            object_sound::play_thump(*ps);
            cas_buch = float(now);
        }
    }
}

void zvuk_kamen_skript::on_collision_end(const engine::Collision& collision) {
    for (int n = matches(collision); n > 0; --n) {
        --pocet_dotykov;
        // The grace time in on_frame runs from here, so the latest ended contact sets it.
        cas_nedotyku = float(object_sound::game_clock());
    }
}

}  // namespace game
