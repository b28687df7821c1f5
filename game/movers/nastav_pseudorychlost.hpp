#pragma once
// Slides its object at `rychlost` units per second and spins it at `uhlova_rychlost` degrees per
// second, from 0.4 s after the level was loaded. A rigid body on it moves kinematically, carrying its
// riders.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"

namespace game {

class nastav_pseudorychlost : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Vec2 rychlost;
    float uhlova_rychlost = 0;

    void on_first_active() override;
    void on_frame() override;
};

}  // namespace game
