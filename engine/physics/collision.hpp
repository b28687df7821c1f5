#pragma once
// What a behaviour hears of one collision (see PhysicsWorld for when).
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class RigidBody;

struct ContactPoint {
    Vec2 point;
    // Unit normal pointing from the other collider towards this one: up for a floor under us.
    Vec2 normal;
    // This collider's velocity at the point minus the other's, taken before the step's solve
    // (a body dropped onto a floor reads (0, -speed)).
    Vec2 relative_velocity;
    // Impulses (N s) the solver applied at the point in the step; a begin also counts the impact
    // solved in the continuous phase.
    float normal_impulse = 0;
    float tangent_impulse = 0;
    // Negative when overlapping.
    float separation = 0;
};

struct Collision {
    Collider* other_collider = nullptr;
    RigidBody* other_body = nullptr;  // nullptr: the other collider is static
    Collider* own_collider = nullptr;
    RigidBody* own_body = nullptr;
    // Empty in collision end.
    std::vector<ContactPoint> contacts;
    // Of the first contact point; zero when there is none.
    Vec2 relative_velocity;
};

}  // namespace engine
