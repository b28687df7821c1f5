#pragma once
// The engine system that steps the active scene's physics world once per physics step (after every
// behaviour's on_physics_step) and so delivers that step's contact callbacks. The app adds it once.
#include "engine/core/system.hpp"

namespace engine {

class PhysicsSystem : public System {
  public:
    void physics_step(Scene& scene, double dt) override;
};

}  // namespace engine
