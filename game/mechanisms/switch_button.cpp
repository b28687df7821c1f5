/*
 * Stateless helpers for the push switches, which keep the slider joint and sound player themselves
 * and pass them in. find fills both references; click, hold_out and translation accept them unset,
 * so callers need no checks of their own.
 */
#include "game/mechanisms/switch_button.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/physics/motor_joint.hpp"
#include "engine/physics/slider_joint.hpp"
#include "game/sound/PlaySound.hpp"

namespace game::switch_button {

void find(engine::SceneNeeds& needs, const engine::SceneObject& own, engine::Ref<engine::SliderJoint>& joint,
          engine::Ref<PlaySound>& ps) {
    joint = needs.component<engine::SliderJoint>(&own);
    ps = PlaySound::needed(needs, needs.child(&own, "gramec_spinac"), {"spinac_on", "spinac_off"});
}

float translation(const engine::Ref<engine::SliderJoint>& joint) {
    return joint ? joint->joint_translation() : 0.0f;
}

void click(const engine::Ref<PlaySound>& ps, const char* channel) {
    if (ps) ps->zahraj(channel);
}

void hold_out(const engine::Ref<engine::SliderJoint>& joint, bool on) {
    if (joint) joint->set_use_motor(on);
}

void set_motor_speed(engine::MotorJoint* joint, float speed) {
    if (!joint) return;
    // set_motor takes a whole motor, so the present one is read first and goes back with just its
    // speed changed.
    engine::JointMotor motor = joint->motor();
    motor.speed = speed;
    joint->set_motor(motor);
}

double level_time() {
    return engine::Engine::current().time().time_since_scene_load();
}

}  // namespace game::switch_button
