#pragma once
// A body in its scene's physics world, on its scene object. The object's transform follows the
// simulation after every step; moving the transform by hand (or any ancestor) teleports the body at
// the next step, unless the body moves kinematically (see set_move_kinematically). Colliders on this object
// and on children without a body of their own are its shapes. Units: metres, seconds, kilograms; angles and
// angular velocities in degrees (counter-clockwise). All setters work at any time, also before the body
// exists in the world (they apply on creation).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/physics/physics_material.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { dynamic, kinematic, static_body };

// Movement constraints as bit flags.
enum RigidBodyConstraints : int {
    kConstraintsNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
    kFreezePosition = 3,
    kFreezeAll = 7,
};

// Force: acts over the next physics step (continuous). Impulse: changes velocity at once.
enum class ForceMode { force, impulse };

class RigidBody : public Component {
  public:
    static TypeInfo describe();

    BodyType body_type() const { return body_type_; }
    // "dynamic", "kinematic" or "static" (the data form).
    std::string body_type_name() const;
    void set_body_type_name(std::string name);
    void set_body_type(BodyType type);
    bool is_kinematic() const { return body_type_ == BodyType::kinematic; }
    void set_kinematic(bool kinematic) { set_body_type(kinematic ? BodyType::kinematic : BodyType::dynamic); }

    // Off: the body leaves the simulation (no contacts, no motion) and keeps its state.
    bool simulated() const { return simulated_; }
    void set_simulated(bool simulated);

    // Explicit mass, unless use_auto_mass (then density times area of the colliders).
    float mass() const;
    void set_mass(float mass);
    bool use_auto_mass() const { return use_auto_mass_; }
    void set_use_auto_mass(bool automatic);
    // Local to the body's object (unscaled); follows the colliders unless set.
    Vec2 center_of_mass() const;
    void set_center_of_mass(Vec2 local);
    Vec2 world_center_of_mass() const;
    // Rotational inertia about the centre of mass, kg m^2.
    float inertia() const;

    float linear_drag() const { return linear_drag_; }
    void set_linear_drag(float drag);
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float drag);
    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float scale);

    // Bit flags kFreezePositionX | kFreezePositionY | kFreezeRotation, held exactly whatever acts.
    int constraints() const { return constraints_; }
    void set_constraints(int flags);

    Vec2 velocity() const;
    void set_velocity(Vec2 v);
    float angular_velocity() const;  // degrees per second
    void set_angular_velocity(float degrees_per_second);
    Vec2 velocity_at_point(Vec2 world_point) const;

    // World pose of the body (its object's transform after each step).
    Vec2 position() const;
    float rotation() const;  // degrees

    bool can_sleep() const { return can_sleep_; }
    void set_can_sleep(bool allowed);
    bool is_sleeping() const;
    void sleep();
    void wake_up();
    // The material of its colliders that name none of their own (nullptr: they use the default).
    std::shared_ptr<const PhysicsMaterial> shared_material() const { return material_; }
    void set_shared_material(std::shared_ptr<const PhysicsMaterial> material);
    // By name (the data form); "" for none. Throws FieldError for an unknown name.
    std::string material_name() const { return material_ ? material_->name : std::string(); }
    void set_material_name(std::string name);

    // Continuous collision against other moving bodies (fast projectiles).
    bool bullet() const { return bullet_; }
    void set_bullet(bool bullet);

    // Forces add up over the next step; impulses change the velocity at once. Both wake the body.
    void add_force(Vec2 force, ForceMode mode = ForceMode::force);
    // Along the body's own axes.
    void add_relative_force(Vec2 local_force, ForceMode mode = ForceMode::force);
    void add_force_at_position(Vec2 force, Vec2 world_point, ForceMode mode = ForceMode::force);
    // Counter-clockwise positive; N m (impulse mode: N m s).
    void add_torque(float torque, ForceMode mode = ForceMode::force);

    // Kinematic moves: the body travels to the pose within the next step, pushing what it meets
    // (velocity-driven), and its velocity is back to what it was afterwards. Dynamic bodies move the
    // same way for that step.
    void move_position(Vec2 world_position);
    void move_rotation(float degrees);
    // On: a hand move of the transform (a tween, a follower, a move of an ancestor) becomes a
    // kinematic move at the next step instead of a teleport, so what stands on the body rides along.
    // Off by default: moved that way over a long distance, the body would sweep everything on its way.
    bool moves_kinematically() const { return move_kinematically_; }
    void set_move_kinematically(bool on) { move_kinematically_ = on; }
    // The velocity at a world point that the coming step of `dt` gives the body: its kinematic move
    // (asked for, or a marked hand move) where it has one, else its own velocity, without the frozen
    // components. What stands on a platform can ride it at exactly this speed.
    Vec2 coming_velocity_at(Vec2 world_point, float dt) const;

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

  private:
    // The physics machinery: Box2D stays inside engine/physics.
    friend class Collider;
    friend class ContactTracker;
    friend class Joint;
    friend class PhysicsWorld;
    b2Body* b2_body() const { return body_; }
    PhysicsWorld& world() const;
    // Recomputes the mass after its colliders changed.
    void refresh_mass();
    void before_step(float dt);
    void after_step_write_transform();
    void after_step_record_revision();
    Vec2 pre_step_velocity() const { return pre_step_velocity_; }
    float pre_step_angular_velocity_radians() const { return pre_step_angular_velocity_; }

    void apply_enabled_state();
    void apply_constraint_flags();
    void teleport_to_transform();
    void move_to_transform();
    // Where the coming step's kinematic move takes the body (position, angle in radians), if anywhere.
    struct PlannedMove {
        bool moves_position = false;
        bool moves_rotation = false;
        Vec2 position;
        float angle = 0;
    };
    PlannedMove planned_move() const;
    void attach_colliders_below();
    void release_attachments(bool deliver_ends);

    BodyType body_type_ = BodyType::dynamic;
    bool simulated_ = true;
    bool use_auto_mass_ = false;
    float mass_ = 1.0f;
    float linear_drag_ = 0.0f;
    float angular_drag_ = 0.05f;
    float gravity_scale_ = 1.0f;
    int constraints_ = kConstraintsNone;
    bool can_sleep_ = true;
    bool bullet_ = false;
    bool move_kinematically_ = false;
    Vec2 initial_velocity_;
    float initial_angular_velocity_ = 0;
    std::shared_ptr<const PhysicsMaterial> material_;
    bool center_of_mass_set_ = false;
    Vec2 center_of_mass_;

    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    unsigned synced_revision_ = 0;
    bool has_move_position_ = false;
    bool has_move_rotation_ = false;
    Vec2 move_position_target_;
    float move_rotation_target_ = 0;  // radians
    Vec2 velocity_before_move_;
    float angular_velocity_before_move_ = 0;
    Vec2 frozen_position_;
    Vec2 written_position_;
    float written_angle_ = 0;
    Vec2 pre_step_velocity_;
    float pre_step_angular_velocity_ = 0;  // radians per second
};

}  // namespace engine
