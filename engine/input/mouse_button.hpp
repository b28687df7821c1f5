/*
 * Names the mouse buttons and declares their text conversions.
 */
#pragma once
#include <optional>
#include <string_view>

namespace engine {

enum class MouseButton { left, right, middle };
// Sizes the name table; raise it with the enum.
inline constexpr int kMouseButtonCount = 3;

std::string_view mouse_button_name(MouseButton button);
std::optional<MouseButton> mouse_button_from_name(std::string_view name);

}  // namespace engine
