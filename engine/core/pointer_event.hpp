#pragma once
#include "engine/core/math.hpp"

namespace engine {

class SceneObject;

// A pointer (mouse or finger) event delivered to behaviours on interface elements.
struct PointerEvent {
    Vec2 screen_position;  // pixels, origin bottom-left
    Vec2 delta;            // movement since the previous event of this pointer, pixels
    int pointer_id = -1;   // -1 left mouse button, >= 0 finger id
    int click_count = 1;
    SceneObject* target = nullptr;
};

}  // namespace engine
