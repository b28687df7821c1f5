/*
 * Refuses two fixtures of the same collider, then pairs the layer matrix separates, then pairs in
 * the ignored set, which set_ignored() edits and ShouldCollide() reads.
 */
#include "engine/physics/collision_filter.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision_matrix.hpp"

namespace engine {

std::pair<std::uint64_t, std::uint64_t> CollisionFilter::key(const Collider& a, const Collider& b) {
    // The lower serial goes first, so (7, 3) and (3, 7) give one entry and callers may pass the
    // colliders in either order.
    return a.serial() < b.serial() ? std::pair{a.serial(), b.serial()} : std::pair{b.serial(), a.serial()};
}

bool CollisionFilter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider& a = collider_of(fa);
    const Collider& b = collider_of(fb);
    if (&a == &b) return false;
    if (!CollisionMatrix::collides(a.object().layer(), b.object().layer())) return false;
    return ignored_.empty() || !ignored_.count(key(a, b));
}

void CollisionFilter::set_ignored(const Collider& a, const Collider& b, bool ignored) {
    if (ignored)
        ignored_.insert(key(a, b));
    else
        ignored_.erase(key(a, b));
}

bool CollisionFilter::ignored(const Collider& a, const Collider& b) const {
    return ignored_.count(key(a, b)) > 0;
}

}  // namespace engine
