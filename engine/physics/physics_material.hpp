#pragma once
// Surface properties of colliders. Materials are named resources (data/physics/materials.json);
// colliders share one through a shared pointer, and game code copies one to change it alone.
#include <string>

namespace engine {

struct PhysicsMaterial {
    std::string name;
    float friction = 0.4f;
    // Restitution: 0 stops dead, 1 bounces back at full speed.
    float bounciness = 0.0f;
};

}  // namespace engine
