#pragma once
// Where the four on-screen touch buttons stand, in screen pixels (origin bottom-left), worked out from
// the screen alone so that they keep their place and size whatever the camera does: round buttons at
// least 12.5 mm across (larger on a tall screen, 1.3 times with the large option), in the two bottom
// corners where the thumbs rest. Right-handed, left and right sit at the left edge and up (jump and
// inflate) at the right edge with down beside it; left-handed, the pairs change sides.
#include "engine/core/math.hpp"

namespace game {

struct TouchLayout {
    engine::Vec2 left, right, up, down;  // centres
    float diameter = 0;                  // drawn
    float hit_radius = 0;                // a little beyond the drawn circle, short of its neighbour's
};

struct TouchLayoutChoice {
    bool large = false;
    bool left_handed = false;
};

TouchLayout touch_layout(engine::Vec2 screen, float pixels_per_inch, TouchLayoutChoice choice);

}  // namespace game
