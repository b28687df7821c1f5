/*
 * Keeps a Box2D joint matched to the component's settings by building it late. Enabling,
 * structural setters and release() only mark it due; ensure_built() then works out both anchors
 * and calls the subclass's create(). The world lists the component from on_create() until
 * on_destroy().
 */
#include "engine/physics/joint.hpp"

#include <box2d/box2d.h>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

TypeInfo Joint::describe() {
    return engine::describe<Joint>("Joint")
        .field("connected_body", &Joint::connected_body_)
        .field("anchor", &Joint::anchor_)
        .field("connected_anchor", &Joint::connected_anchor_)
        .field("auto_configure_connected_anchor", &Joint::auto_configure_connected_anchor_)
        .field("enable_collision", &Joint::enable_collision_);
}

RigidBody* Joint::body() const {
    return object().get_component<RigidBody>();
}

void Joint::set_connected_body(RigidBody* body) {
    connected_body_.reset(body);
    rebuild_later();
}

void Joint::set_anchor(Vec2 local) {
    anchor_ = local;
    rebuild_later();
}

void Joint::set_connected_anchor(Vec2 anchor) {
    connected_anchor_ = anchor;
    // Left on, the next build would overwrite the anchor just given.
    auto_configure_connected_anchor_ = false;
    rebuild_later();
}

void Joint::set_auto_configure_connected_anchor(bool automatic) {
    auto_configure_connected_anchor_ = automatic;
    rebuild_later();
}

void Joint::set_enable_collision(bool collide) {
    enable_collision_ = collide;
    rebuild_later();
}

Vec2 Joint::reaction_force() const {
    // Box2D takes the inverse of the time step here, to turn the solver's impulse into a force.
    return joint_ ? to_vec2(joint_->GetReactionForce(1.0f / static_cast<float>(Time::kPhysicsStep))) : Vec2{};
}

float Joint::reaction_torque() const {
    return joint_ ? joint_->GetReactionTorque(1.0f / static_cast<float>(Time::kPhysicsStep)) : 0.0f;
}

void Joint::on_create() {
    world_ = &PhysicsWorld::of(scene());
    world_->add_joint(*this);
}

void Joint::on_enable() {
    due_ = true;
}
void Joint::on_disable() {
    destroy_joint();
}

void Joint::on_destroy() {
    destroy_joint();
    world_->remove_joint(*this);
}

void Joint::rebuild_later() {
    destroy_joint();
    due_ = true;
}

// Box2D destroys a body's joints along with it, which would leave joint_ dangling, so this must
// run before the body goes.
void Joint::release() {
    destroy_joint();
    due_ = true;
}

// Does nothing without a built joint, so on_destroy() may follow on_disable().
void Joint::destroy_joint() {
    if (!joint_) return;
    world_->b2().DestroyJoint(joint_);
    joint_ = nullptr;
}

b2Joint* Joint::live() {
    ensure_built();
    return joint_;
}

void Joint::ensure_built() {
    // An early return leaves due_ set, so a later call tries again.
    if (!due_ || joint_ || !world_ || !is_active_and_enabled()) return;
    RigidBody* own = body();
    if (!own || !own->b2_body()) return;
    RigidBody* connected = connected_body_.get();
    // The ground body also stands in for a connected body that has no Box2D body yet.
    b2Body* other = connected && connected->b2_body() ? connected->b2_body() : world_->ground_body();
    // Box2D cannot join a body to itself.
    if (other == own->b2_body()) return;
    Vec2 world_anchor = transform().transform_point(anchor_);
    // With the anchor now at world (3, 2) and an unrotated, unscaled connected object at (1, 2),
    // this stores (2, 0); against the ground it stores (3, 2). Testing for the ground first
    // matters, as connected may be null there.
    if (auto_configure_connected_anchor_)
        connected_anchor_ = other == world_->ground_body()
                                ? world_anchor
                                : connected->transform().inverse_transform_point(world_anchor);
    Vec2 other_world = other == world_->ground_body()
                           ? connected_anchor_
                           : connected->transform().transform_point(connected_anchor_);
    BuildContext context{world_->b2(),
                         own->b2_body(),
                         other,
                         to_vec2(own->b2_body()->GetLocalPoint(to_b2(world_anchor))),
                         to_vec2(other->GetLocalPoint(to_b2(other_world))),
                         world_anchor,
                         enable_collision_};
    joint_ = create(context);
    if (joint_) {
        joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
        // Cleared only once a joint exists.
        due_ = false;
    }
}

}  // namespace engine
