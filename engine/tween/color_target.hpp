#pragma once
// Tint of something drawn. A component implementing it is found by colour tweens on its object;
// all four channels, alpha included, are interpolated.
#include "engine/core/math.hpp"

namespace engine {

class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    virtual Color color() const = 0;
    // Called once per tween update while a colour tween runs; channels may overshoot 0..1 on back
    // and elastic curves.
    virtual void set_color(Color color) = 0;
};

}  // namespace engine
