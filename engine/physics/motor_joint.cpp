/*
 * Stores motor and limit settings and copies them into the live joint without rebuilding it. Each
 * setter stores first, because live() may build the joint on the spot, and create() can then read
 * the new value. With no joint to write to, the stored value waits for the build.
 */
#include "engine/physics/motor_joint.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

TypeInfo MotorJoint::describe() {
    return engine::describe<MotorJoint>("MotorJoint")
        .inherit(type_of<Joint>())
        .field("use_motor", &MotorJoint::use_motor_)
        .field("motor", &MotorJoint::motor_)
        .field("use_limits", &MotorJoint::use_limits_)
        .field("limits", &MotorJoint::limits_);
}

void MotorJoint::set_motor(JointMotor motor) {
    motor_ = motor;
    if (b2Joint* j = live()) apply_motor(*j);
}

void MotorJoint::set_use_motor(bool on) {
    use_motor_ = on;
    if (b2Joint* j = live()) apply_motor(*j);
}

void MotorJoint::set_limits(JointLimits limits) {
    limits_ = limits;
    if (b2Joint* j = live()) apply_limits(*j);
}

void MotorJoint::set_use_limits(bool on) {
    use_limits_ = on;
    if (b2Joint* j = live()) apply_limits(*j);
}

}  // namespace engine
