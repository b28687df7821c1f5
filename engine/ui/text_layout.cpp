/*
 * Places parsed items in two passes. break_lines first cuts the list into index ranges, using
 * Measure for every width, and layout_text then sets each line from x = 0 and records how wide it
 * came out. Once the widest line and total height are known, a last loop shifts every line's
 * glyphs and sprites to their aligned place. Both passes ask the same Measure, so the widths that
 * decided a break are the ones used for placing.
 */
#include "engine/ui/text_layout.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

using Kind = RichTextItem::Kind;

struct Line {
    std::size_t begin, end;  // items [begin, end)
};

// Holds references to the items, metrics and aspect function, so it must not outlive the layout
// call that made it.
class Measure {
  public:
    Measure(const std::vector<RichTextItem>& items, const GlyphMetrics& metrics, const SpriteAspect& aspect)
        : items_(items),
          metrics_(metrics),
          aspect_(aspect),
          font_height_(metrics.ascent() + metrics.descent()) {}

    float font_height() const { return font_height_; }
    // The item's advance; kerning only between two glyphs on the same line.
    float width(std::size_t i, bool after_glyph_on_line) const {
        // The flag says that another item precedes this one on its line. It must be false for item
        // 0, since items_[i - 1] is read when it is true.
        const RichTextItem& item = items_[i];
        if (item.kind == Kind::sprite) return sprite_width(item.sprite);
        if (item.kind != Kind::glyph) return 0;
        float w = metrics_.advance(item.codepoint);
        if (after_glyph_on_line && items_[i - 1].kind == Kind::glyph)
            w += metrics_.kerning(items_[i - 1].codepoint, item.codepoint);
        return w;
    }
    float sprite_width(int index) const {
        // An empty aspect function counts as knowing no sprites, which gives width 0.
        const std::optional<float> a = aspect_ ? aspect_(index) : std::nullopt;
        return a ? *a * font_height_ : 0;
    }
    bool is_space(std::size_t i) const {
        return items_[i].kind == Kind::glyph && items_[i].codepoint == U' ';
    }

  private:
    const std::vector<RichTextItem>& items_;
    const GlyphMetrics& metrics_;
    const SpriteAspect& aspect_;
    float font_height_;
};

std::vector<Line> break_lines(const std::vector<RichTextItem>& items, const Measure& m,
                              const TextLayoutSettings& s) {
    std::vector<Line> lines;
    const bool wraps = s.wrap && s.box.x > 0;
    std::size_t begin = 0;
    float x = 0;
    // SIZE_MAX means that the current line has no space to break at.
    std::size_t last_space = SIZE_MAX;
    const auto line_width = [&](std::size_t from, std::size_t to) {
        float w = 0;
        for (std::size_t k = from; k < to; ++k) w += m.width(k, k > from);
        return w;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == Kind::line_break) {
            lines.push_back({begin, i});
            begin = i + 1;
            x = 0;
            last_space = SIZE_MAX;
            continue;
        }
        float w = m.width(i, i > begin);
        // A space never starts a wrap, so spaces may hang past the box edge. Requiring i > begin
        // leaves at least one item on each wrapped line, even in a box narrower than one letter.
        if (wraps && i > begin && !m.is_space(i) && x + w > s.box.x) {
            if (last_space != SIZE_MAX) {
                // The space at the break belongs to neither line. With "ab cd", advances of 10, no
                // kerning and a box of 40, the "d" would reach 50, so the lines become items 0 to
                // 1 and 3 to 4.
                lines.push_back({begin, last_space});
                begin = last_space + 1;
            } else {
                lines.push_back({begin, i});
                begin = i;
            }
            last_space = SIZE_MAX;
            // The items carried over are measured again, because the first on a line has no
            // kerning; the current item may now be that first one, so its width is refreshed too.
            x = line_width(begin, i);
            w = m.width(i, i > begin);
        }
        if (m.is_space(i)) last_space = i;
        x += w;
    }
    // Text that ends in a line break gets an empty last line, while no items at all give no lines.
    if (!items.empty()) lines.push_back({begin, items.size()});
    return lines;
}

}  // namespace

void layout_text(const std::vector<RichTextItem>& items, const GlyphMetrics& metrics,
                 const SpriteAspect& sprite_aspect, const TextLayoutSettings& settings, TextLayout& out) {
    out.glyphs.clear();
    out.sprites.clear();
    const Measure m(items, metrics, sprite_aspect);
    const std::vector<Line> lines = break_lines(items, m, settings);
    out.line_count = int(lines.size());

    // Place every line at x = 0, remembering each line's width without trailing spaces.
    std::vector<float> widths;
    // Where each line's glyphs and sprites start in the output, so the final loop can shift one
    // line at a time.
    std::vector<std::size_t> first_glyph, first_sprite;
    for (const Line& line : lines) {
        first_glyph.push_back(out.glyphs.size());
        first_sprite.push_back(out.sprites.size());
        float x = 0, width = 0;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const float w = m.width(k, k > line.begin);
            const RichTextItem& item = items[k];
            if (item.kind == Kind::sprite && w > 0)
                out.sprites.push_back({item.sprite, {x, 0}, {w, m.font_height()}, item.color});
            if (item.kind == Kind::glyph) {
                // The kerning is recovered from the width and moves the glyph itself: with x = 20,
                // an advance of 10 and kerning of -1, it lands at 19 and the next item starts at
                // 29.
                const float kern = w - metrics.advance(item.codepoint);
                if (!m.is_space(k)) out.glyphs.push_back({item.codepoint, {x + kern, 0}, item.color});
            }
            x += w;
            // Spaces advance x but not the width, so a space counts only once something follows
            // it.
            if (!m.is_space(k)) width = x;
        }
        widths.push_back(width);
    }

    const float line_step = metrics.line_height() * settings.line_spacing;
    const float natural_width = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    // The last line adds the font height instead of a full step: three lines with a step of 20 and
    // a font height of 16 are 56 tall.
    const float natural_height = lines.empty() ? 0 : line_step * float(lines.size() - 1) + m.font_height();
    out.natural_size = {natural_width, natural_height};

    // Without a width limit the lines align against the widest one.
    const float box_width = settings.box.x > 0 ? settings.box.x : natural_width;
    // Negative when the text is taller than the box, so middle alignment overflows equally above
    // and below.
    const float top = (settings.box.y - natural_height) * vertical_fraction(settings.alignment);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float left = (box_width - widths[l]) * horizontal_fraction(settings.alignment);
        const float baseline = top + line_step * float(l) + metrics.ascent();
        const std::size_t glyph_end = l + 1 < lines.size() ? first_glyph[l + 1] : out.glyphs.size();
        const std::size_t sprite_end = l + 1 < lines.size() ? first_sprite[l + 1] : out.sprites.size();
        for (std::size_t g = first_glyph[l]; g < glyph_end; ++g) out.glyphs[g].origin += Vec2{left, baseline};
        for (std::size_t s = first_sprite[l]; s < sprite_end; ++s)
            out.sprites[s].min += Vec2{left, baseline - metrics.ascent()};
    }
}

}  // namespace engine
