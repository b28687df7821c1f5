/*
 * Checks the path from marked-up text to placed glyphs in two stages. Parsing turns UTF-8 text
 * into a flat list of glyphs, sprites and line breaks, with colour tags resolved onto the items
 * they enclose; layout then turns that list into lines, pen origins and sprite boxes. Fixed font
 * metrics make the expected positions plain arithmetic, with y growing downwards from the top of
 * the box.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"

using namespace engine;

namespace {

using Kind = RichTextItem::Kind;

// Every glyph 10 px wide; lines 12 px apart; font 10 px tall (ascent 8, descent 2).
class MonoMetrics : public GlyphMetrics {
  public:
    float advance(char32_t) const override { return 10; }
    float kerning(char32_t, char32_t) const override { return 0; }
    float ascent() const override { return 8; }
    float descent() const override { return 2; }
    float line_height() const override { return 12; }
};

// Sprites 0..2 exist; sprite 1 is twice as wide as tall.
std::optional<float> aspect(int i) {
    // An empty result marks an unknown sprite, which the layout then gives no room.
    if (i < 0 || i > 2) return std::nullopt;
    return i == 1 ? 2.0f : 1.0f;
}

// Flattens the items so that one string comparison covers their kinds and order; colours are left
// out and have their own test.
std::u32string glyph_text(const std::vector<RichTextItem>& items) {
    std::u32string out;
    for (const auto& i : items)
        out += i.kind == Kind::glyph ? i.codepoint : i.kind == Kind::sprite ? U'#' : U'|';
    return out;
}

TEST(RichText, ParsesTagsAndKeepsWhatIsNoTag) {
    struct Case {
        const char* text;
        std::u32string shown;  // glyphs; '#' a sprite, '|' a line break
    };
    // Each byte of a bad sequence becomes one U+FFFD: the overlong C0 AF gives two, the surrogate
    // ED A0 80 three, and F4 90 80 80, beyond U+10FFFF, four. Tags that don't parse stay as plain
    // glyphs.
    const Case cases[] = {
        {"level 7", U"level 7"},
        {"<sprite=1>12", U"#12"},
        {"<sprite=\"0\"> of 20", U"# of 20"},
        {"<color=cyan>som v cieli</color>!", U"som v cieli!"},
        {"a\nb\r\nc", U"a|b|c"},
        {"1 < 2 > 0", U"1 < 2 > 0"},
        {"<sprite=x><colour=red><b>", U"<sprite=x><colour=red><b>"},
        {"ž\xC3", U"ž\uFFFD"},
        {"\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80",
         U"\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x9F\x99\x82", U"\U0001F642"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(glyph_text(parse_rich_text(c.text)), c.shown);
    }
}

TEST(RichText, ColourTagsNestAndSpriteCarriesItsIndex) {
    const auto items = parse_rich_text("a<color=#ff000080>b<color=yellow>c</color>d</color>e<sprite=2>");
    // Tags make no items of their own: a, b, c, d, e and the sprite are six. Closing the inner
    // colour brings back the outer one, so d matches b.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_FALSE(items[0].color);
    EXPECT_EQ(items[1].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(items[2].color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(items[3].color, items[1].color);
    EXPECT_FALSE(items[4].color);
    EXPECT_EQ(items[5].kind, Kind::sprite);
    EXPECT_EQ(items[5].sprite, 2);
    EXPECT_FALSE(parse_color_name("#12345"));
    EXPECT_FALSE(parse_color_name("#gg0000"));
}

TEST(RichText, ColoredTextReadsBackAsItsColourToTheByte) {
    const auto items = parse_rich_text(colored_text("ok", {0.18f, 0.92f, 0.42f, 0.5f}) + "!");
    ASSERT_EQ(items.size(), 3u);
    // 0.18 * 255 = 45.9 rounds to 46, 234.6 to 235 and 107.1 to 107. The alpha of 0.5 is dropped
    // and reads back as 1.
    EXPECT_EQ(items[1].color, (Color{46 / 255.0f, 235 / 255.0f, 107 / 255.0f, 1}));
    EXPECT_FALSE(items[2].color);
}

struct LayoutCase {
    const char* name;
    const char* text;
    TextLayoutSettings settings;
    int lines;
    Vec2 natural;
    Vec2 first_glyph;  // pen origin of the first glyph
};

TEST(TextLayout, PlacesLinesWrapsAndAligns) {
    // Height is 12 for each further line plus 10 for the last, so two lines measure 22. A box size
    // of 0 means no limit. Centring "ab" puts x at (100 - 20) / 2 = 40 and the baseline at (50 -
    // 10) / 2 + 8 = 28. The space a line wraps at doesn't count in its width.
    const LayoutCase cases[] = {
        {"plain, no limit", "abc", {{0, 0}, true, TextAlignment::upper_left}, 1, {30, 10}, {0, 8}},
        {"line break", "ab\nc", {{100, 50}, true, TextAlignment::upper_left}, 2, {20, 22}, {0, 8}},
        {"wrap at the space", "ab cd", {{35, 50}, true, TextAlignment::upper_left}, 2, {20, 22}, {0, 8}},
        {"no wrapping when off", "ab cd", {{35, 50}, false, TextAlignment::upper_left}, 1, {50, 10}, {0, 8}},
        {"long word breaks", "abcdef", {{35, 50}, true, TextAlignment::upper_left}, 2, {30, 22}, {0, 8}},
        {"centred both ways", "ab", {{100, 50}, true, TextAlignment::middle_center}, 1, {20, 10}, {40, 28}},
        {"lower right", "ab", {{100, 50}, true, TextAlignment::lower_right}, 1, {20, 10}, {80, 48}},
        {"sprite takes room", "<sprite=1>7", {{0, 0}, true, TextAlignment::upper_left}, 1, {30, 10}, {20, 8}},
        {"unknown sprite takes none",
         "<sprite=9>7",
         {{0, 0}, true, TextAlignment::upper_left},
         1,
         {10, 10},
         {0, 8}},
        {"colour tags take none",
         "<color=red>7</color>",
         {{0, 0}, true, TextAlignment::upper_left},
         1,
         {10, 10},
         {0, 8}},
    };
    MonoMetrics metrics;
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout layout;
        layout_text(parse_rich_text(c.text), metrics, aspect, c.settings, layout);
        EXPECT_EQ(layout.line_count, c.lines);
        EXPECT_EQ(layout.natural_size, c.natural);
        ASSERT_FALSE(layout.glyphs.empty());
        EXPECT_EQ(layout.glyphs[0].origin, c.first_glyph);
    }
}

TEST(TextLayout, WrappedLinesStartAtTheLeftAndSpritesSitOnTheirLine) {
    MonoMetrics metrics;
    TextLayout layout;
    layout_text(parse_rich_text("ab <sprite=0>c"), metrics, aspect,
                {{35, 0}, true, TextAlignment::upper_left}, layout);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[2].origin, (Vec2{10, 20}));  // "c" after the sprite on line 2
    ASSERT_EQ(layout.sprites.size(), 1u);
    EXPECT_EQ(layout.sprites[0].min, (Vec2{0, 12}));
    EXPECT_EQ(layout.sprites[0].size, (Vec2{10, 10}));
}

}  // namespace
