/*
 * Pulls a body towards a world point with a Box2D mouse joint. The create method attaches the
 * joint at the body's anchor and only then moves the target to the wanted point. Setters store
 * their value and pass it on to the joint if there is one; frequency and damping share
 * apply_spring, because Box2D takes stiffness and damping derived from both together.
 */
#include "engine/physics/target_joint.hpp"

#include <box2d/box2d.h>

#include "engine/core/type_builder.hpp"
#include "engine/physics/box2d_conversions.hpp"

namespace engine {

TypeInfo TargetJoint::describe() {
    return engine::describe<TargetJoint>("TargetJoint")
        .inherit(type_of<Joint>())
        .field("target", &TargetJoint::target_)
        .field("max_force", &TargetJoint::max_force_)
        .field("frequency", &TargetJoint::frequency_)
        .field("damping_ratio", &TargetJoint::damping_ratio_);
}

static b2MouseJoint* mouse(b2Joint* joint) {
    return static_cast<b2MouseJoint*>(joint);
}

b2Joint* TargetJoint::create(const BuildContext& c) {
    b2MouseJointDef def;
    def.bodyA = c.other;
    def.bodyB = c.own;
    // Box2D fixes the pulled point on the body where the target starts.
    def.target = to_b2(c.world_anchor);
    def.maxForce = max_force_;
    // Without this, Box2D would switch off collisions between the two bodies for as long as the
    // joint exists.
    def.collideConnected = true;
    b2LinearStiffness(def.stiffness, def.damping, frequency_, damping_ratio_, def.bodyA, def.bodyB);
    auto* joint = mouse(c.world.CreateJoint(&def));
    // Must come after creation. Had the definition held target_ itself, the grabbed point would
    // already lie on the target and nothing would pull the body there.
    joint->SetTarget(to_b2(target_));
    return joint;
}

void TargetJoint::set_target(Vec2 world_point) {
    target_ = world_point;
    if (b2Joint* j = live()) mouse(j)->SetTarget(to_b2(world_point));
}

void TargetJoint::set_max_force(float force) {
    max_force_ = force;
    if (b2Joint* j = live()) mouse(j)->SetMaxForce(force);
}

void TargetJoint::set_frequency(float hertz) {
    frequency_ = hertz;
    apply_spring();
}

void TargetJoint::set_damping_ratio(float ratio) {
    damping_ratio_ = ratio;
    apply_spring();
}

void TargetJoint::apply_spring() {
    b2Joint* j = live();
    if (!j) return;
    float stiffness = 0, damping = 0;
    // Both values are recomputed even if one setting changed: stiffness follows from mass and
    // frequency, damping from mass, frequency and ratio.
    b2LinearStiffness(stiffness, damping, frequency_, damping_ratio_, j->GetBodyA(), j->GetBodyB());
    mouse(j)->SetStiffness(stiffness);
    mouse(j)->SetDamping(damping);
}

}  // namespace engine
