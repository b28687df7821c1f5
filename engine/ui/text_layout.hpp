#pragma once
// Places parsed rich text in a box: words wrap at spaces when wrapping is on (a word longer than the
// box breaks between letters), line breaks always start a new line, and each line and the whole block
// are aligned in the box. Units are pixels, origin at the box's top-left, y down. An inline sprite is
// as tall as the font (ascent + descent), as wide as its aspect makes it, standing on the descent line.
// A box width of 0 or less means "no limit" (nothing wraps).
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/glyph_metrics.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_alignment.hpp"

namespace engine {

struct TextLayoutSettings {
    Vec2 box;  // width, height in pixels
    bool wrap = true;
    TextAlignment alignment = TextAlignment::upper_left;
    float line_spacing = 1;  // multiple of the font's line height
};

struct PlacedGlyph {
    char32_t codepoint;
    Vec2 origin;  // the pen position on the baseline
    std::optional<Color> color;
};

struct PlacedSprite {
    int index;
    Vec2 min;  // top-left corner
    Vec2 size;
    std::optional<Color> color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    int line_count = 0;
    // The text's own size (widest line; lines x line height), before alignment.
    Vec2 natural_size;
};

// Width over height of inline sprite number i; nullopt for a number the sheet does not have (it takes
// no room and is not drawn).
using SpriteAspect = std::function<std::optional<float>(int index)>;

void layout_text(const std::vector<RichTextItem>& items, const GlyphMetrics& metrics,
                 const SpriteAspect& sprite_aspect, const TextLayoutSettings& settings, TextLayout& out);

}  // namespace engine
