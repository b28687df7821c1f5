/*
 * Converts touch phases to and from text through one table.
 */
#include "engine/input/touch.hpp"

#include <array>

#include "engine/input/name_table.hpp"

namespace engine {
namespace {
// Indexed by TouchPhase, so a new phase needs its name at the same position and a larger size.
constexpr std::array<std::string_view, 5> kPhaseNames = {"began", "moved", "stationary", "ended",
                                                         "cancelled"};
}

std::string_view touch_phase_name(TouchPhase phase) {
    return kPhaseNames[static_cast<std::size_t>(phase)];
}
std::optional<TouchPhase> touch_phase_from_name(std::string_view name) {
    return find_in_name_table<TouchPhase>(kPhaseNames, name);
}

}  // namespace engine
