/*
 * Translates gamepad axes and buttons to text names and back. Each enum value is the index of its
 * name in a table, and the reverse functions search the same table, so both directions agree as
 * long as tables and enums keep the same order. The input event JSON stores these names, so
 * renaming one makes events saved under the old name unreadable.
 */
#include "engine/input/gamepad.hpp"

#include <array>

#include "engine/input/name_table.hpp"

namespace engine {
namespace {

// Same order as GamepadAxis. A surplus name does not compile, but a forgotten one leaves an empty
// name at the end.
constexpr std::array<std::string_view, kGamepadAxisCount> kAxisNames = {
    "left_x", "left_y", "right_x", "right_y", "left_trigger", "right_trigger"};
// Same order as GamepadButton: dpad_up has the value 10 and its name is entry 10, counted from 0.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtonNames = {"a",
                                                                            "b",
                                                                            "x",
                                                                            "y",
                                                                            "back",
                                                                            "start",
                                                                            "left_shoulder",
                                                                            "right_shoulder",
                                                                            "left_stick",
                                                                            "right_stick",
                                                                            "dpad_up",
                                                                            "dpad_down",
                                                                            "dpad_left",
                                                                            "dpad_right"};

}  // namespace

// There is no range check, so the argument must be one of the enumerators.
std::string_view gamepad_axis_name(GamepadAxis axis) {
    return kAxisNames[static_cast<std::size_t>(axis)];
}
std::optional<GamepadAxis> gamepad_axis_from_name(std::string_view name) {
    return find_in_name_table<GamepadAxis>(kAxisNames, name);
}
std::string_view gamepad_button_name(GamepadButton button) {
    return kButtonNames[static_cast<std::size_t>(button)];
}
std::optional<GamepadButton> gamepad_button_from_name(std::string_view name) {
    return find_in_name_table<GamepadButton>(kButtonNames, name);
}

}  // namespace engine
