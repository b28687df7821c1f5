#pragma once
// The physics of one scene, on Box2D. Each scene has its own world (Scene::extension<PhysicsWorld>()),
// so a scene loading in the background builds into a world of its own. Components own their Box2D
// objects: RigidBody a body, Collider fixtures (or a static body of its own), joints a joint. Their
// Box2D handles are private to the physics classes, so no Box2D type reaches game code. 1 unit = 1 m, gravity
// (0, -9.81), steps of 0.02 s, 8 velocity and 3 position iterations; angles in degrees at our interface,
// radians only inside.
//
// One step (PhysicsSystem calls it after every behaviour's on_physics_step):
//   1. bodies whose transform was moved by hand teleport; kinematic moves become velocities;
//      constraint flags clear frozen velocities; colliders pick up layer, scale and placement changes;
//      joints waiting to be (re)built are built;
//   2. the world steps (contacts are only gathered here: no callback runs inside the step);
//   3. constraint flags restore frozen positions; transforms of moving bodies follow their bodies;
//   4. contact callbacks of the step are delivered to behaviours that are active and enabled, on the
//      collider's object and, when it is another object, on its rigid body's object:
//        on_collision_begin   the first step two colliders touch (also across the edges of a chain:
//                             one collision per pair of colliders);
//        on_collision_stay    every later step they still touch;
//        on_collision_end     the first step they no longer touch;
//      and on_trigger_enter/stay/exit alike when either collider is a trigger (both sides hear it).
//      Callbacks may create, destroy, enable or disable anything: they run outside the world step.
//      A collider disabled or destroyed (also by its body leaving the simulation) delivers its ends at
//      that moment, so begins minus ends always equal the live contacts (an end reaches only a side
//      that heard the begin).
// Pairs of bodies that are both non-dynamic (kinematic, static) make no contacts, triggers included.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/raycast_hit.hpp"

class b2World;
class b2Body;

namespace engine {

class Collider;
class ContactTracker;
class CollisionFilter;
class Joint;
class PhysicsDebugDraw;
class RigidBody;

class PhysicsWorld : public SceneExtension {
  public:
    static constexpr float kUnlimited = 1e4f;  // the longest ray, in units
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    static PhysicsWorld& of(Scene& scene) { return scene.extension<PhysicsWorld>(); }

    Scene& scene() const { return scene_; }
    void step(double dt);
    // Steps done so far.
    std::uint64_t step_count() const { return step_count_; }

    Vec2 gravity() const;
    void set_gravity(Vec2 gravity);

    // Queries see the world as of the last step (and shapes built since). A zero direction makes the
    // ray a point test at the origin. Hits on triggers count only with include_triggers.
    std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                      LayerMask mask = kAllLayers, bool include_triggers = true);
    // Every collider the ray crosses (each once, at its nearest hit), nearest first.
    std::vector<RaycastHit> raycast_all(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                        LayerMask mask = kAllLayers, bool include_triggers = true);
    Collider* overlap_point(Vec2 point, LayerMask mask = kAllLayers, bool include_triggers = true);
    std::vector<Collider*> overlap_point_all(Vec2 point, LayerMask mask = kAllLayers,
                                             bool include_triggers = true);

    // The two colliders pass through each other (until undone with ignore = false); an ongoing contact
    // ends at the next step.
    void ignore_collision(Collider& a, Collider& b, bool ignore = true);
    bool is_ignoring_collision(const Collider& a, const Collider& b) const;

    // Colliders whose begin (or enter) has been delivered and whose end has not, counted per pair.
    std::size_t live_contact_count() const;
    // Colliders touching (or overlapping, for triggers) the given one, as delivered.
    std::vector<Collider*> touching(const Collider& collider) const;

    // Shapes, joints and contact points, for the overlay.
    void debug_draw(PhysicsDebugDraw& out);
    // Pairs of colliders Box2D itself holds touching now: a check on the contacts delivered.
    std::size_t touching_pair_count() const;

  private:
    // The physics machinery of the components: Box2D stays inside engine/physics.
    friend class Collider;
    friend class ContactTracker;
    friend class Joint;
    friend class RigidBody;
    b2World& b2() { return *world_; }
    const b2World& b2() const { return *world_; }
    // A static body at the origin: the other end of joints connected to the world.
    b2Body* ground_body() const { return ground_; }
    std::uint64_t next_serial() { return ++serial_; }
    void add_body(RigidBody& body);
    void remove_body(RigidBody& body);
    void add_collider(Collider& collider);
    void remove_collider(Collider& collider);
    void add_joint(Joint& joint);
    void remove_joint(Joint& joint);
    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<RigidBody*>& bodies() const { return bodies_; }
    // Delivers the end of every contact of the collider now (it is leaving the world).
    void end_contacts_of(Collider& collider);
    // Box2D reconsiders the collider's pairs at the next step.
    void refilter(Collider& collider);

    void before_step(float dt);
    void after_step();

    Scene& scene_;
    // The listeners outlive the Box2D world that calls them.
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<CollisionFilter> filter_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint64_t step_count_ = 0;
    unsigned matrix_revision_ = 0;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> collider_walk_;  // before_step's copy, kept for its capacity
    std::vector<Joint*> joints_;
};

}  // namespace engine
