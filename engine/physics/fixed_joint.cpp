/*
 * Builds a weld joint from the shared build context, and discards the built one whenever a spring
 * setting changes.
 */
#include "engine/physics/fixed_joint.hpp"

#include "engine/core/type_builder.hpp"
#include "engine/physics/joint_build.hpp"

namespace engine {

TypeInfo FixedJoint::describe() {
    return engine::describe<FixedJoint>("FixedJoint")
        .inherit(type_of<Joint>())
        .field("frequency", &FixedJoint::frequency_)
        .field("damping_ratio", &FixedJoint::damping_ratio_);
}

b2Joint* FixedJoint::create(const BuildContext& c) {
    b2WeldJointDef def;
    connect_bodies(def, c);
    // The present angle difference becomes the rest angle: own at 50 degrees and other at 20 stay
    // 30 apart rather than turning to match.
    def.referenceAngle = c.own->GetAngle() - c.other->GetAngle();
    // Otherwise stiffness stays at the definition's zero, which Box2D solves as rigid.
    if (frequency_ > 0)
        b2AngularStiffness(def.stiffness, def.damping, frequency_, damping_ratio_, def.bodyA, def.bodyB);
    return c.world.CreateJoint(&def);
}

void FixedJoint::set_frequency(float hertz) {
    frequency_ = hertz;
    rebuild_later();
}

void FixedJoint::set_damping_ratio(float ratio) {
    damping_ratio_ = ratio;
    rebuild_later();
}

}  // namespace engine
