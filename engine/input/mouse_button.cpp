/*
 * Converts mouse buttons to and from their replay-file names through one table.
 */
#include "engine/input/mouse_button.hpp"

#include <array>

#include "engine/input/name_table.hpp"

namespace engine {
namespace {
// Indexed by MouseButton, so the order here must be the enum's.
constexpr std::array<std::string_view, kMouseButtonCount> kMouseButtonNames = {"left", "right", "middle"};
}

std::string_view mouse_button_name(MouseButton button) {
    return kMouseButtonNames[static_cast<std::size_t>(button)];
}
std::optional<MouseButton> mouse_button_from_name(std::string_view name) {
    return find_in_name_table<MouseButton>(kMouseButtonNames, name);
}

}  // namespace engine
