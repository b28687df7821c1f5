#pragma once
// Box2D's contact filter for one world: the layer collision matrix and pairs of colliders told to
// ignore each other. Box2D asks when two shapes' bounds first overlap and after a refilter.
#include <cstdint>
#include <set>
#include <utility>

#include <box2d/box2d.h>

namespace engine {

class Collider;

class CollisionFilter : public b2ContactFilter {
  public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void set_ignored(const Collider& a, const Collider& b, bool ignored);
    bool ignored(const Collider& a, const Collider& b) const;

  private:
    static std::pair<std::uint64_t, std::uint64_t> key(const Collider& a, const Collider& b);
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignored_;
};

}  // namespace engine
