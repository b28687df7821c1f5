/*
 * Builds a Box2D distance joint and tunes it as a spring or a rod. Both creation and the setters
 * for distance, frequency and damping end in apply_spring, which writes the whole set of values
 * from the fields. The setters store first and touch the joint only if live() returns one, so
 * values set earlier take effect when create runs.
 */
#include "engine/physics/spring_joint.hpp"

#include "engine/core/type_builder.hpp"
#include "engine/physics/joint_build.hpp"

namespace engine {

TypeInfo SpringJoint::describe() {
    return engine::describe<SpringJoint>("SpringJoint")
        .inherit(type_of<Joint>())
        .field("distance", &SpringJoint::distance_)
        .field("auto_configure_distance", &SpringJoint::auto_configure_distance_)
        .field("frequency", &SpringJoint::frequency_)
        .field("damping_ratio", &SpringJoint::damping_ratio_);
}

static b2DistanceJoint* distance_joint(b2Joint* joint) {
    return static_cast<b2DistanceJoint*>(joint);
}

b2Joint* SpringJoint::create(const BuildContext& c) {
    b2DistanceJointDef def;
    connect_bodies(def, c);
    // Measured between the world positions of both anchors, so it has to follow connect_bodies,
    // which fills them in. Anchors at (0, 0) and (3, 4) give 5. The result overwrites distance_,
    // so distance() and later apply_spring calls use the measured length.
    if (auto_configure_distance_)
        distance_ =
            b2Distance(c.other->GetWorldPoint(def.localAnchorA), c.own->GetWorldPoint(def.localAnchorB));
    def.length = distance_;
    b2Joint* joint = c.world.CreateJoint(&def);
    apply_spring(joint);
    return joint;
}

void SpringJoint::apply_spring(b2Joint* joint) const {
    auto* j = distance_joint(joint);
    j->SetLength(distance_);
    // Box2D's defaults hold the length rigidly (minimum = maximum = length): a spring needs room.
    if (frequency_ > 0) {
        j->SetMaxLength(b2_maxFloat);  // before the minimum: Box2D clamps each against the other
        j->SetMinLength(0);
        float stiffness = 0, damping = 0;
        // Stiffness and damping depend on the masses of the two bodies as well as on frequency and
        // ratio, hence the body arguments.
        b2LinearStiffness(stiffness, damping, frequency_, damping_ratio_, j->GetBodyA(), j->GetBodyB());
        j->SetStiffness(stiffness);
        j->SetDamping(damping);
    } else {
        j->SetMinLength(distance_);
        j->SetMaxLength(distance_);
        j->SetStiffness(0);
        j->SetDamping(0);
    }
    // Box2D does not solve joints between sleeping bodies, so without waking them a changed spring
    // would have no effect yet.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void SpringJoint::set_distance(float distance) {
    distance_ = distance;
    auto_configure_distance_ = false;
    if (b2Joint* j = live()) apply_spring(j);
}

void SpringJoint::set_auto_configure_distance(bool automatic) {
    auto_configure_distance_ = automatic;
    // The distance is measured only in create, so switching this on needs a new build.
    rebuild_later();
}

void SpringJoint::set_frequency(float hertz) {
    frequency_ = hertz;
    if (b2Joint* j = live()) apply_spring(j);
}

void SpringJoint::set_damping_ratio(float ratio) {
    damping_ratio_ = ratio;
    if (b2Joint* j = live()) apply_spring(j);
}

float SpringJoint::current_distance() {
    b2Joint* j = live();
    return j ? distance_joint(j)->GetCurrentLength() : 0.0f;
}

}  // namespace engine
