#pragma once
// One finger on the screen as seen in one frame.
#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

// began: the finger came down this frame. moved / stationary: it is down and did or did not move
// this frame. ended: it was lifted this frame. cancelled: the system took it away (the window lost
// focus, the app went to the background); a cancelled touch is no release.
enum class TouchPhase { began, moved, stationary, ended, cancelled };

std::string_view touch_phase_name(TouchPhase phase);
std::optional<TouchPhase> touch_phase_from_name(std::string_view name);

// The finger id of the touch that stands for the left mouse button when mouse-as-touch is on.
inline constexpr int kMouseTouchId = -1;

struct Touch {
    // Small and stable while the finger is down: the lowest id not held by another finger, from 0.
    int finger_id = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    Vec2 delta;     // movement since the previous frame, pixels
    TouchPhase phase = TouchPhase::began;
};

}  // namespace engine
