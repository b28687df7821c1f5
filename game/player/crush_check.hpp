#pragma once
// Box2D lets a kinematic body push without limit: one coming down onto the blob standing on the ground
// squeezes the ring until its small outline points are forced through the ground's outline, and the
// blob falls out of the level. So a blob squeezed between a kinematic body and still ground, from
// opposite sides, to under half its size is crushed: it dies there, as on a hazard.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
struct Collision;
}  // namespace engine

namespace game {

class CrushCheck {
  public:
    // A contact one of the blob's points heard in the last step.
    void note(const engine::Collision& collision);
    // Whether the contacts noted since the last call hold the blob squeezed below half of
    // `outline_size` (its width at rest) between a kinematic body and still ground; forgets them.
    bool crushed(float outline_size);

  private:
    struct Touch {
        engine::Vec2 point;
        engine::Vec2 normal;  // away from what the blob touches
    };
    std::vector<Touch> pressing_;
    std::vector<Touch> ground_;
};

}  // namespace game
