/*
 * Exposes three values as named fields and, on each physics step, hands the non-zero ones to the
 * rigid body, which is looked up anew every time; without a body the step does nothing.
 */
#include "engine/physics/constant_force.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

TypeInfo ConstantForce::describe() {
    return engine::describe<ConstantForce>("ConstantForce")
        .field("force", &ConstantForce::force_)
        .field("relative_force", &ConstantForce::relative_force_)
        .field("torque", &ConstantForce::torque_);
}

void ConstantForce::on_physics_step() {
    RigidBody* body = get_component<RigidBody>();
    if (!body) return;
    if (force_ != Vec2{}) body->add_force(force_);
    if (relative_force_ != Vec2{}) body->add_relative_force(relative_force_);
    if (torque_ != 0) body->add_torque(torque_);
}

}  // namespace engine
