#pragma once
// Device events as the input state consumes them. SDL events are translated into these, and tests and
// replay files inject the same events, so every source goes down one path.
#include <cstdint>
#include <variant>

#include "engine/core/math.hpp"
#include "engine/input/gamepad.hpp"
#include "engine/input/key.hpp"
#include "engine/input/mouse_button.hpp"

namespace engine {

struct KeyEvent {
    Key key;
    bool down = true;
    bool operator==(const KeyEvent&) const = default;
};

// Screen pixels, origin bottom-left.
struct MouseMoveEvent {
    Vec2 position;
    bool operator==(const MouseMoveEvent&) const = default;
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::left;
    bool down = true;
    bool operator==(const MouseButtonEvent&) const = default;
};

enum class FingerAction { down, move, up };

// device_finger is the device's own id for the finger (any value, unique while the finger is down);
// the input state maps it to a small finger id.
struct FingerEvent {
    std::int64_t device_finger = 0;
    FingerAction action = FingerAction::down;
    Vec2 position;  // screen pixels, origin bottom-left
    bool operator==(const FingerEvent&) const = default;
};

// Every finger is taken away (focus lost, app sent to the background).
struct CancelTouchesEvent {
    bool operator==(const CancelTouchesEvent&) const = default;
};

// The player looked away: the window lost the focus, was minimised or hidden (a browser tab put
// aside), or the app went to the background.
struct FocusLostEvent {
    bool operator==(const FocusLostEvent&) const = default;
};

struct GamepadAxisEvent {
    GamepadAxis axis = GamepadAxis::left_x;
    float value = 0;  // -1 .. 1, y up; triggers 0 .. 1
    bool operator==(const GamepadAxisEvent&) const = default;
};

struct GamepadButtonEvent {
    GamepadButton button = GamepadButton::a;
    bool down = true;
    bool operator==(const GamepadButtonEvent&) const = default;
};

// The last gamepad went away: its sticks and buttons read as released.
struct GamepadResetEvent {
    bool operator==(const GamepadResetEvent&) const = default;
};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, FingerEvent, CancelTouchesEvent,
                                FocusLostEvent, GamepadAxisEvent, GamepadButtonEvent, GamepadResetEvent>;

}  // namespace engine
