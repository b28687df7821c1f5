/*
 * Builds a revolute joint and converts between the degrees of the settings and Box2D's radians.
 * create() pushes the stored motor and limits through the same two hooks that the MotorJoint
 * setters use on a live joint. The readings go through live(), so asking for an angle may build
 * the joint; they give 0 while it cannot be built.
 */
#include "engine/physics/hinge_joint.hpp"

#include <algorithm>

#include "engine/core/type_builder.hpp"
#include "engine/physics/joint_build.hpp"

namespace engine {

TypeInfo HingeJoint::describe() {
    return engine::describe<HingeJoint>("HingeJoint").inherit(type_of<MotorJoint>());
}

// The cast is unchecked; it holds because create() makes nothing but revolute joints.
static b2RevoluteJoint& revolute(b2Joint& joint) {
    return static_cast<b2RevoluteJoint&>(joint);
}

b2Joint* HingeJoint::create(const BuildContext& c) {
    b2RevoluteJointDef def;
    connect_bodies(def, c);
    def.referenceAngle = c.own->GetAngle() - c.other->GetAngle();
    b2Joint* joint = c.world.CreateJoint(&def);
    apply_motor(*joint);
    apply_limits(*joint);
    return joint;
}

void HingeJoint::apply_motor(b2Joint& joint) const {
    revolute(joint).SetMotorSpeed(motor().speed * kDegToRad);
    revolute(joint).SetMaxMotorTorque(motor().max_force);
    revolute(joint).EnableMotor(use_motor());
}

void HingeJoint::apply_limits(b2Joint& joint) const {
    // Box2D asserts that lower does not exceed upper, so a min of 45 with a max of -30 is passed
    // as -30 to 45.
    revolute(joint).SetLimits(std::min(limits().min, limits().max) * kDegToRad,
                              std::max(limits().min, limits().max) * kDegToRad);
    revolute(joint).EnableLimit(use_limits());
}

float HingeJoint::joint_angle() {
    b2Joint* j = live();
    return j ? revolute(*j).GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint::joint_speed() {
    b2Joint* j = live();
    return j ? revolute(*j).GetJointSpeed() * kRadToDeg : 0.0f;
}

float HingeJoint::reference_angle() {
    b2Joint* j = live();
    return j ? revolute(*j).GetReferenceAngle() * kRadToDeg : 0.0f;
}

}  // namespace engine
