/*
 * Bends the pitch of a sound by the speed of the parent's body in each physics step. find_parts
 * links the two at first activation, and without either the step leaves the sound alone.
 */
#include "game/sound/zvuk_motor.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/sound/object_sound.hpp"

namespace game {

engine::TypeInfo zvuk_motor::describe() {
    using C = zvuk_motor;
    return engine::describe<C>("zvuk_motor")
        .field("zvuk", &C::zvuk)
        .field("min_rychlost", &C::min_rychlost)
        .field("rb", &C::rb)
        .field("rychlost", &C::rychlost)
        .field("posun_pitch", &C::posun_pitch)
        .field("min_pitch", &C::min_pitch)
        .field("max_pitch", &C::max_pitch)
        .field("vypni_ak_pod_min", &C::vypni_ak_pod_min);
}

void zvuk_motor::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(zvuk), "zvuk");
    rb = object_sound::parent_body(needs, object());
}

void zvuk_motor::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void zvuk_motor::on_physics_step() {
    if (!zvuk || !rb) return;
    rychlost = rb->velocity().length();
    // With the default pitches, a ramp value of 0.5 gives 0.5 + 1.5 * 0.5 = 1.25. posun_pitch is
    // added last, so it shifts the whole range and can carry it past max_pitch.
    zvuk->set_pitch(min_pitch + (max_pitch - min_pitch) * object_sound::ramp(0, 10, rychlost) + posun_pitch);
    // At exactly min_rychlost the motor is heard; with the option off the mute is not touched.
    if (vypni_ak_pod_min) zvuk->set_mute(rychlost < min_rychlost);
}

}  // namespace game
