/*
 * Stores placement relative to the parent and derives world values on demand. Setters change local
 * values and call touch(), which bumps the revision, drops cached world values down the subtree
 * and tells the listener. World setters convert into the parent's space and then use the local
 * setters, so they take the same path. Reparenting also informs the Scene, once the links and
 * values are final.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"

namespace engine {

void Transform::set_local_position(Vec3 p) {
    local_position_ = p;
    touch();
}
void Transform::set_local_rotation(float degrees) {
    local_rotation_ = degrees;
    touch();
}
void Transform::set_local_scale(Vec2 s) {
    local_scale_ = s;
    touch();
}

void Transform::compute_world() const {
    float r = local_rotation_;
    Vec2 s = local_scale_;
    // Raw angles are summed and normalized once at the end: 350 under a parent at 20 gives 370,
    // stored as 10.
    for (const Transform* p = parent_; p; p = p->parent_) {
        r += p->local_rotation_;
        s = {s.x * p->local_scale_.x, s.y * p->local_scale_.y};
    }
    world_rotation_ = normalize_angle(r);
    world_scale_ = s;
    if (!parent_) {
        world_position_ = local_position_;
    } else {
        // This recursion marks every ancestor as known too, which is what lets forget_world() stop
        // early.
        parent_->refresh_world();
        const Vec3 pp = parent_->world_position_;
        const Vec2 ps = parent_->world_scale_;
        // With a parent at x 10, x scale 2 and rotation 180, local (3, 0) scales to (6, 0), turns
        // to (-6, 0) and lands at x 4.
        const Vec2 offset =
            rotate({local_position_.x * ps.x, local_position_.y * ps.y}, parent_->world_rotation_);
        world_position_ = {pp.x + offset.x, pp.y + offset.y, pp.z + local_position_.z};
    }
    world_known_ = true;
}

void Transform::forget_world() {
    if (!world_known_) return;
    world_known_ = false;
    for (Transform* child : children_) child->forget_world();
}

// A zero scale has no inverse, so that axis becomes 0 instead of infinity or NaN.
static float safe_divide(float v, float by) {
    return by == 0 ? 0 : v / by;
}

void Transform::set_position(Vec3 p) {
    if (!parent_) {
        set_local_position(p);
        return;
    }
    Vec3 pp = parent_->position();
    Vec2 ps = parent_->lossy_scale();
    // Undoes compute_world() in reverse order: subtract, rotate back, then divide by scale. World
    // x 16 under an unrotated parent at 10 with scale 2 gives local 3.
    Vec2 local = rotate({p.x - pp.x, p.y - pp.y}, -parent_->rotation());
    set_local_position(Vec3{safe_divide(local.x, ps.x), safe_divide(local.y, ps.y), p.z - pp.z});
}

void Transform::set_rotation(float degrees) {
    set_local_rotation(parent_ ? degrees - parent_->rotation() : degrees);
}

Vec2 Transform::transform_point(Vec2 local) const {
    Vec2 s = lossy_scale();
    return position2() + rotate({local.x * s.x, local.y * s.y}, rotation());
}

Vec2 Transform::inverse_transform_point(Vec2 world) const {
    Vec2 s = lossy_scale();
    Vec2 v = rotate(world - position2(), -rotation());
    return {safe_divide(v.x, s.x), safe_divide(v.y, s.y)};
}

void Transform::detach_from_parent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    forget_world();
}

bool Transform::is_child_of(const Transform& ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void Transform::set_parent(Transform* parent, bool keep_world) {
    // Refusing itself and its own descendants keeps the parent chain free of cycles; the loops
    // over parents would otherwise never end.
    if (parent == parent_ || parent == this || (parent && parent->is_child_of(*this))) return;
    // Read before detaching, because these values depend on the old parent.
    Vec3 world_position = position();
    float world_rotation = rotation();
    Vec2 world_scale = lossy_scale();
    bool was_root = parent_ == nullptr;
    detach_from_parent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    }
    if (keep_world) {
        set_position(world_position);
        set_rotation(world_rotation);
        Vec2 ps = parent ? parent->lossy_scale() : Vec2{1, 1};
        set_local_scale({safe_divide(world_scale.x, ps.x), safe_divide(world_scale.y, ps.y)});
    }
    touch();
    Scene& scene = owner_.scene();
    // Sent only when root status flips; a move between two parents skips it.
    if (was_root != (parent_ == nullptr)) scene.on_root_changed(owner_, parent_ == nullptr);
    scene.notify_hierarchy_changed(owner_);
}

int Transform::sibling_index() const {
    if (!parent_) {
        // Roots have no parent list, so their index comes from the scene's root order.
        const auto& roots = owner_.scene().roots();
        return int(std::find(roots.begin(), roots.end(), &owner_) - roots.begin());
    }
    const auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

unsigned Transform::revision_through_parents() const {
    // Each counter only grows, so the sum grows whenever any of them changes.
    unsigned r = own_revision_;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->own_revision_;
    return r;
}

}  // namespace engine
