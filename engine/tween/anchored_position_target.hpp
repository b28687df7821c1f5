#pragma once
// The anchored position of a user-interface element (its offset from its anchors, in canvas units).
// The UI rect component implements this interface; anchored-position tweens find the first such
// component on their object.
#include "engine/core/math.hpp"

namespace engine {

class AnchoredPositionTarget {
  public:
    virtual ~AnchoredPositionTarget() = default;
    virtual Vec2 anchored_position() const = 0;
    // Called once per tween update while an anchored-position tween runs.
    virtual void set_anchored_position(Vec2 position) = 0;
};

}  // namespace engine
