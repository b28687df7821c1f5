/*
 * Keeps a Box2D body and a scene transform in agreement, in both directions. Settings live in
 * members, so they can be given before the body exists; on_create copies them into the body and
 * later setters update both. Around a world step, before_step turns transform changes into
 * teleports or velocities, and after_step_write_transform copies the result back. Comparing the
 * transform's revision with synced_revision_ tells a move by hand from the body's own write, so
 * code that handles or makes such a change must record the revision.
 */
#include "engine/physics/rigid_body.hpp"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision_matrix.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/physics_materials.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

static void reset_physics_class_state() {
    PhysicsMaterials::reset();
    CollisionMatrix::reset();
}

TypeInfo RigidBody::describe() {
    return engine::describe<RigidBody>("RigidBody")
        .property("body_type", &RigidBody::body_type_name, &RigidBody::set_body_type_name)
        .field("simulated", &RigidBody::simulated_)
        .field("use_auto_mass", &RigidBody::use_auto_mass_)
        .field("mass", &RigidBody::mass_)
        .field("linear_drag", &RigidBody::linear_drag_)
        .field("angular_drag", &RigidBody::angular_drag_)
        .field("gravity_scale", &RigidBody::gravity_scale_)
        .field("constraints", &RigidBody::constraints_)
        .field("can_sleep", &RigidBody::can_sleep_)
        .field("bullet", &RigidBody::bullet_)
        .field("move_kinematically", &RigidBody::move_kinematically_)
        .property("material", &RigidBody::material_name, &RigidBody::set_material_name)
        .property("velocity", &RigidBody::velocity, &RigidBody::set_velocity)
        .property("angular_velocity", &RigidBody::angular_velocity, &RigidBody::set_angular_velocity)
        // The physics tables are class-wide: tests start from the data files again.
        .reset_class_state(&reset_physics_class_state);
}

// There is no default case, so a compiler can warn about an enumerator left out; dynamic breaks to
// the return at the end.
static b2BodyType to_b2(BodyType type) {
    switch (type) {
        case BodyType::kinematic:
            return b2_kinematicBody;
        case BodyType::static_body:
            return b2_staticBody;
        case BodyType::dynamic:
            break;
    }
    return b2_dynamicBody;
}

std::string RigidBody::body_type_name() const {
    switch (body_type_) {
        case BodyType::kinematic:
            return "kinematic";
        case BodyType::static_body:
            return "static";
        case BodyType::dynamic:
            break;
    }
    return "dynamic";
}

// The match is exact and case-sensitive. An unknown name throws before anything is changed, so the
// previous type stays.
void RigidBody::set_body_type_name(std::string name) {
    if (name == "dynamic")
        set_body_type(BodyType::dynamic);
    else if (name == "kinematic")
        set_body_type(BodyType::kinematic);
    else if (name == "static")
        set_body_type(BodyType::static_body);
    else
        throw FieldError("expected \"dynamic\", \"kinematic\" or \"static\", got \"" + name + "\"");
}

// Usable only once on_create has set world_; there is no null check.
PhysicsWorld& RigidBody::world() const {
    return *world_;
}

void RigidBody::on_create() {
    world_ = &PhysicsWorld::of(scene());
    b2BodyDef def;
    def.type = to_b2(body_type_);
    def.position = engine::to_b2(transform().position2());
    def.angle = transform().rotation() * kDegToRad;
    def.linearVelocity = engine::to_b2(initial_velocity_);
    def.angularVelocity = initial_angular_velocity_ * kDegToRad;
    def.linearDamping = linear_drag_;
    def.angularDamping = angular_drag_;
    def.gravityScale = gravity_scale_;
    def.allowSleep = can_sleep_;
    def.bullet = bullet_;
    def.fixedRotation = (constraints_ & kFreezeRotation) != 0;
    def.enabled = false;  // on_enable puts it into the simulation
    // Lets code that holds only the Box2D body find its way back to this component.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->b2().CreateBody(&def);
    // The body starts at the transform's pose, so that pose counts as already written. Without
    // this the first step would take it for a move by hand. written_angle_ is in radians, like the
    // body's angle.
    written_position_ = transform().position2();
    written_angle_ = def.angle;
    synced_revision_ = transform().revision();
    world_->add_body(*this);
    // Colliders are attached only now that body_ exists, and the mass comes after them because it
    // is computed from their fixtures.
    attach_colliders_below();
    refresh_mass();
}

void RigidBody::attach_colliders_below() {
    for (Collider* c : object().get_components_in_children<Collider>(true)) c->rehome();
}

void RigidBody::on_enable() {
    apply_enabled_state();
}
void RigidBody::on_disable() {
    apply_enabled_state();
}

void RigidBody::apply_enabled_state() {
    if (!body_) return;
    // The body takes part only when simulated_ is set and the component is active and enabled. If
    // that already matches the body, the call returns before any contact is ended.
    bool live = simulated_ && is_active_and_enabled();
    if (live == body_->IsEnabled()) return;
    if (!live)
        for (Collider* c : world_->colliders())
            if (c->attached_rigid_body() == this) world_->end_contacts_of(*c);
    body_->SetEnabled(live);
}

void RigidBody::release_attachments(bool deliver_ends) {
    for (b2JointEdge* edge = body_->GetJointList(); edge;) {
        // Read before the release, which may destroy the joint and with it the edge being walked.
        b2JointEdge* next = edge->next;
        reinterpret_cast<Joint*>(edge->joint->GetUserData().pointer)->release();
        edge = next;
    }
    // The colliders are gathered first, so that none is released while the world's own list is
    // being walked.
    std::vector<Collider*> hosted;
    for (Collider* c : world_->colliders())
        if (c->attached_rigid_body() == this) hosted.push_back(c);
    for (Collider* c : hosted) c->release(deliver_ends);
}

void RigidBody::on_destroy() {
    if (!body_) return;
    // A whole scene going away tells nobody: only a destroyed object or component ends its contacts.
    release_attachments(destroying() || object().destroying());
    // From here on, members that test body_ behave as if there were no body, while the Box2D body
    // itself lives on in dying until the surviving colliders have been rebuilt.
    b2Body* dying = body_;
    body_ = nullptr;
    // Surviving colliders below fall back to the next body up, or become static.
    for (Collider* c : object().get_components_in_children<Collider>(true))
        if (!c->destroying() && c->is_active_and_enabled()) c->rebuild();
    world_->remove_body(*this);
    world_->b2().DestroyBody(dying);
}

void RigidBody::set_body_type(BodyType type) {
    body_type_ = type;
    if (!body_ || body_->GetType() == to_b2(type)) return;
    body_->SetType(to_b2(type));
    // SetType makes Box2D recompute the mass from the fixtures, which discards a mass or centre
    // set by hand; this puts them back.
    refresh_mass();
}

void RigidBody::set_simulated(bool simulated) {
    simulated_ = simulated;
    apply_enabled_state();
}

float RigidBody::mass() const {
    // Only a dynamic body has a computed mass: Box2D reports 0 for static and kinematic ones, so
    // those answer with the stored mass_.
    if (body_ && use_auto_mass_ && body_type_ == BodyType::dynamic) return body_->GetMass();
    return mass_;
}

void RigidBody::set_mass(float mass) {
    mass_ = mass;
    refresh_mass();
}

void RigidBody::set_use_auto_mass(bool automatic) {
    use_auto_mass_ = automatic;
    refresh_mass();
}

Vec2 RigidBody::center_of_mass() const {
    if (!body_) return center_of_mass_;
    return to_vec2(body_->GetLocalCenter());
}

void RigidBody::set_center_of_mass(Vec2 local) {
    center_of_mass_ = local;
    center_of_mass_set_ = true;
    refresh_mass();
}

Vec2 RigidBody::world_center_of_mass() const {
    if (!body_) return transform().transform_point(center_of_mass_);
    return to_vec2(body_->GetWorldCenter());
}

// Box2D gives the inertia about the body's origin; subtracting mass times squared distance moves
// it to the centre of mass. With mass 2, centre (3, 0) and a Box2D figure of 20, the result is 20
// - 2 * 9 = 2. Without a body it is 0.
float RigidBody::inertia() const {
    return body_ ? body_->GetInertia() - body_->GetMass() * body_->GetLocalCenter().LengthSquared() : 0;
}

// Starts from the fixtures' own figures each time, so repeated calls do not scale an already
// scaled mass. It then replaces the mass, the centre or both, and rebuilds the inertia to match.
// Bodies that are not dynamic are left alone.
void RigidBody::refresh_mass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    if (use_auto_mass_ && !center_of_mass_set_) return;  // Box2D's own figures, untouched
    b2MassData data;
    body_->GetMassData(&data);
    float about_centre = data.I - data.mass * data.center.LengthSquared();
    if (!use_auto_mass_) {
        // Box2D would turn a mass of zero or less into 1 kg, so a tiny positive mass is used
        // instead.
        float target = mass_ > 0 ? mass_ : 1e-4f;
        // Inertia about the centre grows in proportion to mass: fixtures of mass 4 and inertia 2,
        // set to mass 10, give 2 * 10 / 4 = 5. Fixtures without mass give 0, which also avoids a
        // division by zero.
        about_centre = data.mass > 0 ? about_centre * target / data.mass : 0;
        data.mass = target;
    }
    if (center_of_mass_set_) data.center = engine::to_b2(center_of_mass_);
    // SetMassData expects inertia about the origin, so the centre's share is added again, using
    // the new centre. Inertia 5, mass 10 and centre (1, 0) give 5 + 10 * 1 = 15.
    data.I = (constraints_ & kFreezeRotation) ? 0 : about_centre + data.mass * data.center.LengthSquared();
    body_->SetMassData(&data);
}

void RigidBody::set_linear_drag(float drag) {
    linear_drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void RigidBody::set_angular_drag(float drag) {
    angular_drag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void RigidBody::set_gravity_scale(float scale) {
    gravity_scale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes, so a sleeping one would go on
        // resting under the new value.
        body_->SetAwake(true);
    }
}

void RigidBody::set_constraints(int flags) {
    constraints_ = flags & kFreezeAll;
    apply_constraint_flags();
}

void RigidBody::apply_constraint_flags() {
    if (!body_) return;
    bool fixed = (constraints_ & kFreezeRotation) != 0;
    if (body_->IsFixedRotation() != fixed) {
        body_->SetFixedRotation(fixed);
        // SetFixedRotation resets the mass data from the fixtures, so a mass or centre set by hand
        // has to be applied again.
        refresh_mass();
    }
    // Freezing holds the body where it stands now.
    frozen_position_ = to_vec2(body_->GetPosition());
}

// While a body exists Box2D holds the true velocity. initial_velocity_ is the last value set, not
// the current one, and answers only when there is no body.
Vec2 RigidBody::velocity() const {
    return body_ ? to_vec2(body_->GetLinearVelocity()) : initial_velocity_;
}

void RigidBody::set_velocity(Vec2 v) {
    initial_velocity_ = v;
    if (body_) body_->SetLinearVelocity(engine::to_b2(v));
}

float RigidBody::angular_velocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : initial_angular_velocity_;
}

void RigidBody::set_angular_velocity(float degrees_per_second) {
    initial_angular_velocity_ = degrees_per_second;
    if (body_) body_->SetAngularVelocity(degrees_per_second * kDegToRad);
}

Vec2 RigidBody::velocity_at_point(Vec2 world_point) const {
    return body_ ? to_vec2(body_->GetLinearVelocityFromWorldPoint(engine::to_b2(world_point)))
                 : initial_velocity_;
}

Vec2 RigidBody::position() const {
    return body_ ? to_vec2(body_->GetPosition()) : transform().position2();
}

float RigidBody::rotation() const {
    return body_ ? normalize_angle(body_->GetAngle() * kRadToDeg) : transform().rotation();
}

void RigidBody::set_can_sleep(bool allowed) {
    can_sleep_ = allowed;
    if (body_) body_->SetSleepingAllowed(allowed);
}

bool RigidBody::is_sleeping() const {
    return body_ && !body_->IsAwake();
}
void RigidBody::sleep() {
    if (body_) body_->SetAwake(false);
}
void RigidBody::wake_up() {
    if (body_) body_->SetAwake(true);
}

void RigidBody::set_shared_material(std::shared_ptr<const PhysicsMaterial> material) {
    material_ = std::move(material);
    // The conditional yields a temporary, so the loop walks a copy of the world's list. Before
    // on_create it is empty and only material_ is stored.
    for (Collider* c : world_ ? world_->colliders() : std::vector<Collider*>{})
        if (c->attached_rigid_body() == this) c->refresh_material();
}

void RigidBody::set_material_name(std::string name) {
    set_shared_material(PhysicsMaterials::find_named_in_data(name));
}

void RigidBody::set_bullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

// A force acts over the next step, an impulse changes the velocity at once. On a 2 kg body, 10 as
// a force adds 10 / 2 * 0.02 = 0.1 units per second in one step, 10 as an impulse adds 5. Without
// an enabled body the call is dropped, not queued.
void RigidBody::add_force(Vec2 force, ForceMode mode) {
    if (!body_ || !body_->IsEnabled()) return;
    if (mode == ForceMode::force)
        body_->ApplyForceToCenter(engine::to_b2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(engine::to_b2(force), true);
}

void RigidBody::add_relative_force(Vec2 local_force, ForceMode mode) {
    add_force(rotate(local_force, rotation()), mode);
}

void RigidBody::add_force_at_position(Vec2 force, Vec2 world_point, ForceMode mode) {
    if (!body_ || !body_->IsEnabled()) return;
    if (mode == ForceMode::force)
        body_->ApplyForce(engine::to_b2(force), engine::to_b2(world_point), true);
    else
        body_->ApplyLinearImpulse(engine::to_b2(force), engine::to_b2(world_point), true);
}

void RigidBody::add_torque(float torque, ForceMode mode) {
    if (!body_ || !body_->IsEnabled()) return;
    if (mode == ForceMode::force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

// Only records the target; the next step of an enabled body carries it out, and a second call
// before then replaces the first. A disabled body keeps the request until it steps again.
void RigidBody::move_position(Vec2 world_position) {
    has_move_position_ = true;
    move_position_target_ = world_position;
}

void RigidBody::move_rotation(float degrees) {
    has_move_rotation_ = true;
    move_rotation_target_ = degrees * kDegToRad;
}

// The shortest turn from one angle to another, in radians.
static float angle_towards(float from, float to) {
    // The remainder lies between minus and plus half a turn: from 350 to 10 degrees the difference
    // of -340 becomes +20.
    return std::remainder(to - from, 2.0f * kPi);
}

void RigidBody::teleport_to_transform() {
    // Keep Box2D's count of whole turns so hinge angles do not jump by 360 degrees.
    float angle = body_->GetAngle();
    // A body at 725 degrees whose transform says 10 turns by 5 to 730, rather than back to 10.
    angle += angle_towards(angle, transform().rotation() * kDegToRad);
    body_->SetTransform(engine::to_b2(transform().position2()), angle);
    body_->SetAwake(true);
    written_position_ = transform().position2();
    written_angle_ = angle;
    // Frozen axes now hold the new place; otherwise the freeze after the step could pull the body
    // back to the old one.
    frozen_position_ = written_position_;
    synced_revision_ = transform().revision();
}

// The transform's new pose, for a body marked to move kinematically, is where the body travels
// within this step; a move_position or move_rotation asked for in code wins over it. Only what the
// hand changed moves, so a dynamic body that is only carried along keeps turning by itself.
RigidBody::PlannedMove RigidBody::planned_move() const {
    PlannedMove move{has_move_position_, has_move_rotation_, move_position_target_, move_rotation_target_};
    // An unchanged revision means nobody has touched the transform since the last sync, so only
    // moves requested in code remain.
    if (!move_kinematically_ || transform().revision() == synced_revision_) return move;
    const Vec2 position = transform().position2();
    if (!move.moves_position && position != written_position_) {
        move.moves_position = true;
        move.position = position;
    }
    const float angle = transform().rotation() * kDegToRad;
    // Comparing by shortest turn makes 359 and -1 degrees equal, and the tolerance absorbs
    // rounding between degrees and radians.
    if (!move.moves_rotation && std::abs(angle_towards(written_angle_, angle)) > 1e-6f) {
        move.moves_rotation = true;
        move.angle = angle;
    }
    return move;
}

// Stores the plan in the same members that move_position and move_rotation fill, so before_step
// has one path for both. Recording the revision keeps the same change from being planned twice.
void RigidBody::move_to_transform() {
    const PlannedMove move = planned_move();
    has_move_position_ = move.moves_position;
    move_position_target_ = move.position;
    has_move_rotation_ = move.moves_rotation;
    move_rotation_target_ = move.angle;
    synced_revision_ = transform().revision();
}

// Predicts the velocity of a point for the coming step without changing any state. Moves first,
// then freezes, as in before_step: the two must stay in agreement or the prediction drifts from
// what the body does.
Vec2 RigidBody::coming_velocity_at(Vec2 world_point, float dt) const {
    if (!body_ || !body_->IsEnabled() || dt <= 0) return {};
    const PlannedMove move = planned_move();
    const Vec2 centre = to_vec2(body_->GetWorldCenter());
    Vec2 v = to_vec2(body_->GetLinearVelocity());
    float w = body_->GetAngularVelocity();
    if (move.moves_position) v = (move.position - to_vec2(body_->GetPosition())) / dt;
    if (move.moves_rotation) w = angle_towards(body_->GetAngle(), move.angle) / dt;
    if (constraints_ & kFreezePositionX) v.x = 0;
    if (constraints_ & kFreezePositionY) v.y = 0;
    if (constraints_ & kFreezeRotation) w = 0;
    const Vec2 arm = world_point - centre;
    // Spin adds a velocity at right angles to the arm from the centre of mass: at 2 rad/s, an arm
    // of (0, 1) adds (-2, 0).
    return v + Vec2{-w * arm.y, w * arm.x};
}

void RigidBody::before_step(float dt) {
    // Cleared first, so a body that sits out the step does not keep the velocities of an earlier
    // one.
    pre_step_velocity_ = {};
    pre_step_angular_velocity_ = 0;
    if (!body_ || !body_->IsEnabled()) return;
    if (transform().revision() != synced_revision_) {
        if (move_kinematically_)
            move_to_transform();
        else
            teleport_to_transform();
    }
    if (has_move_position_ || has_move_rotation_) {
        // The travel velocity is only borrowed for this step; after_step_write_transform gives the
        // body these values back.
        velocity_before_move_ = to_vec2(body_->GetLinearVelocity());
        angular_velocity_before_move_ = body_->GetAngularVelocity();
        // The velocity that covers the whole distance in one step: 0.1 units in 0.02 s is 5 units
        // per second.
        if (has_move_position_)
            body_->SetLinearVelocity(
                engine::to_b2((move_position_target_ - to_vec2(body_->GetPosition())) / dt));
        if (has_move_rotation_)
            body_->SetAngularVelocity(angle_towards(body_->GetAngle(), move_rotation_target_) / dt);
        body_->SetAwake(true);
    }
    // Runs after the moves, so a frozen axis gets no travel velocity either.
    if (constraints_) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (constraints_ & kFreezePositionX) v.x = 0;
        if (constraints_ & kFreezePositionY) v.y = 0;
        body_->SetLinearVelocity(v);
        if (constraints_ & kFreezeRotation) body_->SetAngularVelocity(0);
        // With a position move pending, the hold point is taken from the target after the step
        // instead.
        if (!has_move_position_) frozen_position_ = to_vec2(body_->GetPosition());
    }
    // Taken last, so these are the velocities the body enters the step with, moves and freezes
    // included.
    pre_step_velocity_ = to_vec2(body_->GetLinearVelocity());
    pre_step_angular_velocity_ = body_->GetAngularVelocity();
}

void RigidBody::after_step_write_transform() {
    if (!body_ || !body_->IsEnabled()) return;
    // A collision may have stopped the body short, so it is put exactly on its target. The earlier
    // velocities return, or the body would coast on at travel speed.
    if (has_move_position_ || has_move_rotation_) {
        // Adding the shortest turn to the current angle keeps the count of whole turns, which
        // assigning the target would lose.
        float angle = has_move_rotation_
                          ? body_->GetAngle() + angle_towards(body_->GetAngle(), move_rotation_target_)
                          : body_->GetAngle();
        b2Vec2 position = has_move_position_ ? engine::to_b2(move_position_target_) : body_->GetPosition();
        body_->SetTransform(position, angle);
        body_->SetLinearVelocity(engine::to_b2(velocity_before_move_));
        body_->SetAngularVelocity(angular_velocity_before_move_);
        // The target becomes the new hold point, so the freeze below does not undo the requested
        // move.
        if (has_move_position_) frozen_position_ = move_position_target_;
        has_move_position_ = has_move_rotation_ = false;
    }
    if (constraints_ & kFreezePosition) {
        // Box2D has no positional locks: what the solver moved goes back, and so does its velocity.
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (constraints_ & kFreezePositionX) {
            p.x = frozen_position_.x;
            v.x = 0;
        }
        if (constraints_ & kFreezePositionY) {
            p.y = frozen_position_.y;
            v.y = 0;
        }
        if (p != body_->GetPosition()) body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    Vec2 position = to_vec2(body_->GetPosition());
    float angle = body_->GetAngle();
    // A body that did not move leaves its transform untouched. The comparison is exact, so even a
    // tiny movement is written.
    if (position == written_position_ && angle == written_angle_) return;
    written_position_ = position;
    written_angle_ = angle;
    transform().set_position(position);
    transform().set_rotation(angle * kRadToDeg);
    // Only this write moves a root object; others wait until every body has written.
    if (!transform().parent()) synced_revision_ = transform().revision();
}

// For objects with a parent, whose revision may still change when the parent's body writes.
// Recording it after all those writes keeps before_step from taking them for a move by hand.
void RigidBody::after_step_record_revision() {
    synced_revision_ = transform().revision();
}

}  // namespace engine
