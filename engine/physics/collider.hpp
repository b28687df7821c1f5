#pragma once
// Base of every collider. A collider's shapes live on the rigid body of its own object or, failing
// that, of the nearest ancestor; with none it is static, fixed where its object stands (moving the
// object by hand moves it). Its geometry follows its object's scale and its placement under the body:
// change either and the shapes follow at the next step without breaking contacts.
// A collider takes part in the world while it is enabled on an active object; disabling or destroying
// it delivers the end of its contacts at once (see PhysicsWorld for the contact callbacks), except when
// its whole scene is unloaded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/physics/physics_material.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
  public:
    static TypeInfo describe();

    // Triggers report overlaps (on_trigger_enter/stay/exit) and push nothing.
    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger);
    // Shift of the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset);
    // kg per square metre; gives the body its mass when it uses automatic mass, and its inertia.
    float density() const { return density_; }
    void set_density(float density);

    // The material in use: its own, else its body's, else the default. Shared: other colliders may
    // hold the same one; copy it (PhysicsMaterials::copy) to change it alone, then set the copy.
    std::shared_ptr<const PhysicsMaterial> shared_material() const;
    void set_shared_material(std::shared_ptr<const PhysicsMaterial> material);
    // The material by name (the data form); "" for the default. Throws FieldError for an unknown name.
    std::string material_name() const;
    void set_material_name(std::string name);
    float friction() const { return shared_material()->friction; }
    float bounciness() const { return shared_material()->bounciness; }

    // The body whose shape this is; nullptr for a static collider.
    RigidBody* attached_rigid_body() const { return host_; }
    // True while its shapes are in the world.
    bool in_world() const { return built_; }
    // Exact test against the shapes in the world (edges and chains contain no point).
    bool overlaps_point(Vec2 world_point) const;
    // Unique within the run; orders contact pairs deterministically.
    std::uint64_t serial() const { return serial_; }

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // Brings the physics shape to where the object stands now instead of at the next step, for a
    // query made between steps about an object that was just moved.
    void sync_now() { before_step(); }

  protected:
    // One piece of geometry in the object's local space (before its scale).
    struct LocalShape {
        enum class Kind { circle, polygon, chain, segment } kind = Kind::circle;
        std::vector<Vec2> points;  // circle: its centre; chain: a loop when `loop`
        float radius = 0;
        bool loop = false;
    };
    virtual std::vector<LocalShape> local_shapes() const = 0;
    // Subclasses call this when their geometry fields change.
    void geometry_changed();

  private:
    // The physics machinery: Box2D stays inside engine/physics.
    friend class BuoyancyEffector;
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class RigidBody;
    // Builds the shapes anew (finding the body again).
    void rebuild();
    // Rebuilds when the nearest body above is no longer the one holding the shapes.
    void rehome();
    // Takes the shapes out of the world; deliver_ends reports the end of its contacts first.
    void release(bool deliver_ends);
    // Once per step before the world steps: layer changes, geometry changes, static placement.
    void before_step();
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    // Puts the material in use into the shapes and their ongoing contacts.
    void refresh_material();
    // Whether any behaviour on its object or its body's object was running at the step's start:
    // contacts of colliders nobody listens to cost nothing to deliver.
    bool has_listeners() const { return has_listeners_; }
    b2Body* host_b2_body() const;

    struct BuiltShape;
    void build();
    std::vector<BuiltShape> shapes_in_host_frame() const;
    bool update_fixtures_in_place();
    void create_fixtures(const std::vector<BuiltShape>& shapes);
    RigidBody* find_host() const;
    const Transform& host_transform() const;
    unsigned relative_revision() const;
    void refresh_listeners();

    bool trigger_ = false;
    Vec2 offset_;
    float density_ = 1.0f;
    std::shared_ptr<const PhysicsMaterial> material_;

    std::uint64_t serial_ = 0;
    bool built_ = false;
    PhysicsWorld* world_ = nullptr;
    RigidBody* host_ = nullptr;
    b2Body* static_body_ = nullptr;  // own body when static
    std::vector<b2Fixture*> fixtures_;
    int built_layer_ = 0;
    Vec2 built_scale_{1, 1};
    unsigned built_relative_revision_ = 0;
    unsigned static_revision_ = 0;
    bool has_listeners_ = false;
};

}  // namespace engine
