#pragma once
#include "engine/core/math.hpp"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigid_body = nullptr;  // nullptr for a static collider
    SceneObject* object = nullptr;    // the collider's object
    Vec2 point;
    Vec2 normal;         // of the surface hit, facing the ray (zero for a zero-length ray)
    float distance = 0;  // from the ray's origin
};

}  // namespace engine
