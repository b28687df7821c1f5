#pragma once
// Inside the physics wrapper only: our vectors and degrees to Box2D's and back.
#include <box2d/box2d.h>

#include "engine/core/math.hpp"

namespace engine {

class Collider;

inline b2Vec2 to_b2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 to_vec2(const b2Vec2& v) {
    return {v.x, v.y};
}

// The collider a fixture belongs to (fixture user data points back to it).
inline Collider& collider_of(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

}  // namespace engine
