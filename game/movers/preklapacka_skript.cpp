/*
 * Adds up frame times and reverses the hinge's motor whenever the sum passes the interval.
 */
#include "game/movers/preklapacka_skript.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/hinge_joint.hpp"

namespace game {

engine::TypeInfo preklapacka_skript::describe() {
    using C = preklapacka_skript;
    return engine::describe<C>("preklapacka_skript").field("interval", &C::interval).field("cas", &C::cas);
}

void preklapacka_skript::find_parts(engine::SceneNeeds& needs) {
    hinge_ = needs.component<engine::HingeJoint>(&object());
}

void preklapacka_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void preklapacka_skript::on_frame() {
    if (!hinge_) return;
    cas += float(engine::Engine::current().time().delta);
    if (cas <= interval) return;
    // The time beyond the interval is dropped. With frames of 0.25 s and an interval of 3, the sum
    // of exactly 3 still waits and the turn comes at 3.25.
    cas = 0;
    engine::JointMotor motor = hinge_->motor();
    // Only the sign changes, so the motor keeps its other settings.
    motor.speed = -motor.speed;
    hinge_->set_motor(motor);
}

}  // namespace game
