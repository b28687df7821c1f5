#pragma once
// Base of the joints. A joint ties the rigid body on its own object to its connected body, or to the
// world when none is set. The anchor is in the own object's local space; the connected anchor in the
// connected body's object's local space (a world point when connected to the world) and, while
// auto_configure_connected_anchor holds (the default, except for springs), is taken from wherever the
// anchor is when the joint is built.
// Joints are built at the next physics step after they are enabled or their bodies or anchors change
// (or earlier, when game code reads their state); disabling removes the joint from the world.
// Angles are measured own body relative to connected body: a positive hinge motor turns the own body
// counter-clockwise about the anchor.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/physics/rigid_body.hpp"

class b2Joint;
class b2World;
struct b2Vec2;

namespace engine {

class PhysicsWorld;

class Joint : public Component {
  public:
    static TypeInfo describe();
    Joint() = default;

    // The body on this object (the joint does nothing without one).
    RigidBody* body() const;
    RigidBody* connected_body() const { return connected_body_.get(); }
    void set_connected_body(RigidBody* body);
    Vec2 anchor() const { return anchor_; }
    void set_anchor(Vec2 local);
    Vec2 connected_anchor() const { return connected_anchor_; }
    // Also stops auto-configuring it.
    void set_connected_anchor(Vec2 anchor);
    bool auto_configure_connected_anchor() const { return auto_configure_connected_anchor_; }
    void set_auto_configure_connected_anchor(bool automatic);
    // Whether the two joined bodies still collide with each other.
    bool enable_collision() const { return enable_collision_; }
    void set_enable_collision(bool collide);
    // What the joint did in the last step: force in N, torque in N m.
    Vec2 reaction_force() const;
    float reaction_torque() const;
    bool built() const { return joint_ != nullptr; }

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // What a joint type builds its Box2D joint from.
    struct BuildContext {
        b2World& world;
        b2Body* own;
        b2Body* other;      // the connected body, or the world's ground body
        Vec2 own_anchor;    // in the own body's frame
        Vec2 other_anchor;  // in the other body's frame
        Vec2 world_anchor;  // where the own anchor is now
        bool collide_connected;
    };

  protected:
    // Joints that join body centres by default (springs) start with auto-configuring off.
    explicit Joint(bool auto_configure_connected_anchor)
        : auto_configure_connected_anchor_(auto_configure_connected_anchor) {}
    virtual b2Joint* create(const BuildContext& context) = 0;
    // The live Box2D joint (built on demand), or nullptr.
    b2Joint* live();
    // Structural changes: build anew at the next step.
    void rebuild_later();

  private:
    // The physics machinery: Box2D stays inside engine/physics.
    friend class PhysicsWorld;
    friend class RigidBody;
    // Builds the Box2D joint if it is due and its bodies exist.
    void ensure_built();
    // Removes the Box2D joint (a body of it is leaving); it is built again when possible.
    void release();
    void destroy_joint();

    Ref<RigidBody> connected_body_;
    Vec2 anchor_;
    Vec2 connected_anchor_;
    bool auto_configure_connected_anchor_ = true;
    bool enable_collision_ = false;

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool due_ = false;
};

}  // namespace engine
