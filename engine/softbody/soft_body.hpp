#pragma once
// The soft body: a ring of circle bodies around a central body, joined by springs (each ring point to
// the centre, to its neighbour and to the point after it), built from the settings when the component
// is created. The point objects are created beside the soft body's object (children of its parent) on
// the soft body's layer: "SoftBody Central Ref Point" first, then "SoftBody Ref Point 1" to
// "SoftBody Ref Point N". Ring point k starts at (k - 1) x 360 / N degrees counter-clockwise from the
// body's own right, so with 16 points 5 is the top and 13 the bottom.
//
// Each physics step, before the world step, and again in on_frame and after_frame, the soft body's own
// object takes the central point's position and rotation (list the soft body before behaviours that
// read its transform, so they see it current). Its object's scale sets the springs' rest lengths,
// followed at every step, so a scale tween resizes the ring smoothly; each point's object scale sizes
// its collider. The ring collides with the centre (a core that keeps a heavy load from pushing the
// ring through it) and with ring points it is not joined to, never with its neighbours.
// Contacts of the points with anything but the soft body's own points are forwarded to the active
// behaviours on the soft body's object: trigger enter (the other collider), collision begin, stay and end
// (the collision as the point heard it).
// Drawn by the SoftBodyRenderer on the same object (added when missing).
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {

class CircleCollider;
class RigidBody;
class SceneObject;
class SoftBodyRenderer;
class SpringJoint;

struct SoftBodySettings {
    int ring_points = 16;         // 3 to 16
    float ring_radius = 0.5f;     // centre to ring point centres, at scale 1
    float point_radius = 0.12f;   // ring point colliders
    float centre_radius = 0.25f;  // central point's collider
    float point_mass = 1;
    float centre_mass = 1;
    float frequency = 10;  // spring stiffness, Hz
    float damping_ratio = 0.7f;
    float start_gravity_scale = 1;  // "gravity_scale" in data
    float linear_drag = 0;
    std::string material;  // physics material of every point ("" the default)
};

struct SoftBodyPoint {
    Ref<SceneObject> object;
    Ref<RigidBody> body;
    Ref<CircleCollider> collider;
};

class SoftBody : public Behaviour, public SoftBodySettings {
  public:
    static TypeInfo describe();
    // "material" in data: an unknown name throws FieldError.
    std::string material_name() const;
    void set_material_name(std::string name);
    static constexpr int kMaxRingPoints = 16;
    static constexpr const char* kCentralName = "SoftBody Central Ref Point";
    static constexpr const char* kRingPrefix = "SoftBody Ref Point ";

    // The central point first, then the ring in order.
    const std::vector<SoftBodyPoint>& points() const { return points_; }
    RigidBody* central_body() const;
    // One force on the body of every point that has one (force mode: acts over the next step).
    void add_force(Vec2 force);
    float gravity_scale() const { return gravity_scale_; }
    // The body's setting, copied to every point's body.
    void set_gravity_scale(float scale);
    SoftBodyRenderer* mesh_renderer() const;

    void on_create() override;
    void on_destroy() override;
    void on_physics_step() override;
    void on_frame() override { follow_central_point(); }
    void after_frame() override { follow_central_point(); }

    // --- called by the point relays ---
    void forward_trigger_enter(Collider& other);
    void forward_collision_begin(const Collision& collision);
    void forward_collision_stay(const Collision& collision);
    void forward_collision_end(const Collision& collision);

  private:
    bool is_own_point(const Collider* collider) const;
    bool adopt_existing_points();
    void build_points();
    void join_points();
    void follow_central_point();
    void apply_scale();
    template <class Fn>
    void for_each_listener(Fn fn);

    std::vector<SoftBodyPoint> points_;
    struct Spring {
        Ref<SpringJoint> joint;
        float rest = 0;  // at scale 1
    };
    std::vector<Spring> springs_;
    float gravity_scale_ = 1;
    float applied_scale_ = -1;
};

}  // namespace engine
