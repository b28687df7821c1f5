/*
 * Builds a Box2D prismatic joint from the stored settings. The create method turns the axis into
 * the other body's frame, then calls the same apply methods that work on an existing joint. The
 * read-outs go through live() and give 0 when it returns no joint.
 */
#include "engine/physics/slider_joint.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.hpp"
#include "engine/physics/joint_build.hpp"

namespace engine {

TypeInfo SliderJoint::describe() {
    return engine::describe<SliderJoint>("SliderJoint")
        .inherit(type_of<MotorJoint>())
        .field("angle", &SliderJoint::angle_);
}

static b2PrismaticJoint& prismatic(b2Joint& joint) {
    return static_cast<b2PrismaticJoint&>(joint);
}

b2Joint* SliderJoint::create(const BuildContext& c) {
    float axis_angle = c.own->GetAngle() + angle_ * kDegToRad;
    b2PrismaticJointDef def;
    connect_bodies(def, c);
    // Held in the other body's frame, the axis turns with that body. With the own body at 0
    // degrees, angle 90 gives (0, 1) in world space.
    def.localAxisA = c.other->GetLocalVector(b2Vec2(std::cos(axis_angle), std::sin(axis_angle)));
    def.referenceAngle = c.own->GetAngle() - c.other->GetAngle();
    b2Joint* joint = c.world.CreateJoint(&def);
    apply_motor(*joint);
    apply_limits(*joint);
    return joint;
}

void SliderJoint::apply_motor(b2Joint& joint) const {
    prismatic(joint).SetMotorSpeed(motor().speed);
    prismatic(joint).SetMaxMotorForce(motor().max_force);
    prismatic(joint).EnableMotor(use_motor());
}

void SliderJoint::apply_limits(b2Joint& joint) const {
    // Box2D requires lower <= upper, so a reversed pair is put in order: min 3, max -1 becomes -1
    // to 3.
    prismatic(joint).SetLimits(std::min(limits().min, limits().max), std::max(limits().min, limits().max));
    prismatic(joint).EnableLimit(use_limits());
}

void SliderJoint::set_angle(float degrees) {
    angle_ = degrees;
    // The axis is set only when the joint is created.
    rebuild_later();
}

float SliderJoint::joint_translation() {
    b2Joint* j = live();
    return j ? prismatic(*j).GetJointTranslation() : 0.0f;
}

float SliderJoint::joint_speed() {
    b2Joint* j = live();
    return j ? prismatic(*j).GetJointSpeed() : 0.0f;
}

}  // namespace engine
