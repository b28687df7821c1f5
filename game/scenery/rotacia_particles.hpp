#pragma once
// A spinner about its own up axis (a wheel seen edge-on, a coin-like flip): the drawing is flat, so
// the turn shows as the object's x scale following cos(angle) while the angle grows by `rychlost`
// degrees a second. The x scale found at the start is the full width.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace game {

class rotacia_particles : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float rychlost = 100;
    float uhol = 0;  // degrees turned about the up axis so far

    void on_first_active() override;
    void on_frame() override;

  private:
    float full_width_ = 1;
};

}  // namespace game
