/*
 * Treats an alignment as a cell of a three by three grid, taking column and row from its index,
 * and converts it to and from a name through a table in the same order.
 */
#include "engine/ui/text_alignment.hpp"

#include <array>

#include "engine/input/name_table.hpp"

namespace engine {
namespace {
constexpr std::array<std::string_view, 9> kNames = {"upper_left",  "upper_center",  "upper_right",
                                                    "middle_left", "middle_center", "middle_right",
                                                    "lower_left",  "lower_center",  "lower_right"};
}

// lower_center has index 7, and 7 % 3 = 1 gives 0.5.
float horizontal_fraction(TextAlignment a) {
    return float(int(a) % 3) * 0.5f;
}
// For index 7, 7 / 3 = 2 gives 1, the bottom.
float vertical_fraction(TextAlignment a) {
    return float(int(a) / 3) * 0.5f;
}
std::string_view text_alignment_name(TextAlignment a) {
    return kNames[std::size_t(a)];
}
std::optional<TextAlignment> text_alignment_from_name(std::string_view name) {
    return find_in_name_table<TextAlignment>(kNames, name);
}

}  // namespace engine
