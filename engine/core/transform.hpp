#pragma once
// Placement of a scene object: local position (z is depth for sorting), rotation about z in degrees
// and scale, relative to the parent. World values are derived through the parent chain when first
// asked for and kept until this transform or an ancestor changes, so they are always current.
// Rotation composes by adding angles; scale multiplies per axis.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class SceneObject;

// Told of every change of one transform's own values or of its parent (one listener a transform).
class TransformListener {
  public:
    virtual void transform_changed() = 0;

  protected:
    ~TransformListener() = default;
};

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }

    Vec3 local_position() const { return local_position_; }
    float local_rotation() const { return local_rotation_; }
    Vec2 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 p);
    void set_local_position(Vec2 p) { set_local_position(Vec3{p.x, p.y, local_position_.z}); }
    void set_local_rotation(float degrees);
    void set_local_scale(Vec2 s);

    Vec3 position() const {
        if (!parent_) return local_position_;
        refresh_world();
        return world_position_;
    }
    Vec2 position2() const { return position().xy(); }
    // World angle in [0, 360).
    float rotation() const {
        if (!parent_) return normalize_angle(local_rotation_);
        refresh_world();
        return world_rotation_;
    }
    Vec2 lossy_scale() const {
        if (!parent_) return local_scale_;
        refresh_world();
        return world_scale_;
    }
    void set_position(Vec3 p);
    void set_position(Vec2 p) { set_position(Vec3{p.x, p.y, position().z}); }
    void set_rotation(float degrees);
    // Directions of the local axes in world space.
    Vec2 right() const { return rotate({1, 0}, rotation()); }
    Vec2 up() const { return rotate({0, 1}, rotation()); }

    Vec2 transform_point(Vec2 local) const;
    Vec2 inverse_transform_point(Vec2 world) const;
    Vec2 transform_direction(Vec2 local) const { return rotate(local, rotation()); }

    Transform* parent() const { return parent_; }
    // keep_world: the object stays where it is in the world; otherwise its local values are kept.
    void set_parent(Transform* parent, bool keep_world = true);
    const std::vector<Transform*>& children() const { return children_; }
    int sibling_index() const;
    bool is_child_of(const Transform& ancestor) const;

    // Bumped on every change of this transform or any ancestor's; lets systems such as physics tell a
    // hand-made move from their own writes.
    unsigned revision() const { return parent_ ? revision_through_parents() : own_revision_; }

    TransformListener* listener() const { return listener_; }
    void set_listener(TransformListener* listener) { listener_ = listener; }

  private:
    friend class SceneObject;
    friend class Scene;
    void detach_from_parent();
    unsigned revision_through_parents() const;
    void touch() {
        ++own_revision_;
        forget_world();
        if (listener_) listener_->transform_changed();
    }
    void refresh_world() const {
        if (!world_known_) compute_world();
    }
    void compute_world() const;
    // A known world value implies known values all the way up, so this stops where they are unknown.
    void forget_world();

    SceneObject& owner_;
    Vec3 local_position_{};
    float local_rotation_ = 0;
    Vec2 local_scale_{1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned own_revision_ = 0;
    TransformListener* listener_ = nullptr;
    mutable bool world_known_ = false;
    mutable Vec3 world_position_{};
    mutable float world_rotation_ = 0;
    mutable Vec2 world_scale_{1, 1};
};

}  // namespace engine
