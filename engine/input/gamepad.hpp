#pragma once
// The one logical gamepad: every connected game controller feeds it (SDL's game controller layout:
// A at the bottom of the face buttons, sticks with x right and y up).
#include <optional>
#include <string_view>

namespace engine {

enum class GamepadAxis { left_x, left_y, right_x, right_y, left_trigger, right_trigger };
inline constexpr int kGamepadAxisCount = 6;

enum class GamepadButton {
    a,
    b,
    x,
    y,
    back,
    start,
    left_shoulder,
    right_shoulder,
    left_stick,
    right_stick,
    dpad_up,
    dpad_down,
    dpad_left,
    dpad_right,
};
inline constexpr int kGamepadButtonCount = 14;

// Stick values whose magnitude stays below this read as 0 (worn sticks rest slightly off centre).
inline constexpr float kGamepadDeadZone = 0.2f;

std::string_view gamepad_axis_name(GamepadAxis axis);
std::optional<GamepadAxis> gamepad_axis_from_name(std::string_view name);
std::string_view gamepad_button_name(GamepadButton button);
std::optional<GamepadButton> gamepad_button_from_name(std::string_view name);

}  // namespace engine
