/*
 * Names the nine ways to align text in a box, with their fractions and text names.
 */
#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Row by row, left to right: the fractions and the name table depend on this order.
enum class TextAlignment {
    upper_left,
    upper_center,
    upper_right,
    middle_left,
    middle_center,
    middle_right,
    lower_left,
    lower_center,
    lower_right,
};

// 0 left / top, 0.5 centre, 1 right / bottom.
float horizontal_fraction(TextAlignment a);
float vertical_fraction(TextAlignment a);
std::string_view text_alignment_name(TextAlignment a);
std::optional<TextAlignment> text_alignment_from_name(std::string_view name);

}  // namespace engine
