#pragma once
// Rich text as labels and GUI texts write it: UTF-8 with a few tags.
//   <color=red> ... </color>      a named colour (black, white, red, green, blue, yellow, cyan, magenta,
//   <color=#ff8000> ... </color>  orange, purple, grey) or #RRGGBB / #RRGGBBAA; colours nest
//   <sprite=1>                    inline sprite number 1 of the label's sprite list
//   a line break                  "\n"
// Anything else that looks like a tag is kept as text, so a stray "<" shows as itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct RichTextItem {
    enum class Kind { glyph, sprite, line_break };
    Kind kind = Kind::glyph;
    char32_t codepoint = 0;  // glyph
    int sprite = -1;         // sprite
    // The colour from the innermost colour tag; none outside every tag (the label's own colour).
    std::optional<Color> color;
    bool operator==(const RichTextItem&) const = default;
};

std::vector<RichTextItem> parse_rich_text(std::string_view text);
// "red", "#ff000080", ...; nullopt when it is no colour.
std::optional<Color> parse_color_name(std::string_view name);
// The text inside a colour tag of that colour (alpha left out): "<color=#ff8000>text</color>".
std::string colored_text(std::string_view text, Color color);

}  // namespace engine
