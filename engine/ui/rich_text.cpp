/*
 * Turns marked-up UTF-8 text into a flat list of glyphs, sprites and line breaks, each carrying
 * the colour in force where it stood. parse_rich_text walks the bytes once: at a "<" it tries
 * parse_tag, and if that declines it falls back to next_codepoint, so unknown markup comes out as
 * ordinary characters. Nesting is a stack of colours that lives for one call. colored_text goes
 * the other way and writes a tag that parse_color_name can read back.
 */
#include "engine/ui/rich_text.hpp"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Decodes one UTF-8 sequence at text[i], advancing i; broken bytes read as U+FFFD.
char32_t next_codepoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // The last continuation byte sits at i + extra, so that index must lie inside the text. A
    // three-byte lead with just one byte after it, at i = 0 in a text of size 2, gives 0 + 2 >= 2
    // and reads as broken.
    if (extra < 0 || i + std::size_t(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: 0x1F for one extra byte, 0x0F for two, 0x07 for
    // three.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + std::size_t(k));
        if ((c & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so the byte that broke the sequence is decoded
            // afresh and a valid character there is not lost.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are broken too: only the lead byte is used up.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++i;
        return 0xFFFD;
    }
    i += std::size_t(extra) + 1;
    return cp;
}

std::optional<int> parse_int(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be a number: empty input, trailing characters, overflow and negative
    // values all give nullopt.
    if (ec != std::errc() || end != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

std::string_view unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

struct Tag {
    enum class Kind { color, end_color, sprite } kind;
    Color color;
    int sprite = -1;
};

// Takes the text between the angle brackets. Matching is exact, so capitals or added spaces make
// it no tag, and nullopt tells the caller to keep the "<" as text.
std::optional<Tag> parse_tag(std::string_view body) {
    if (body == "/color") return Tag{Tag::Kind::end_color, {}, -1};
    if (body.starts_with("color="))
        if (auto c = parse_color_name(unquote(body.substr(6)))) return Tag{Tag::Kind::color, *c, -1};
    if (body.starts_with("sprite="))
        if (auto n = parse_int(unquote(body.substr(7)))) return Tag{Tag::Kind::sprite, {}, *n};
    return std::nullopt;
}

}  // namespace

std::optional<Color> parse_color_name(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Color>, 12> kNamed = {{
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    }};
    for (const auto& [n, c] : kNamed)
        if (n == name) return c;
    if (name.size() != 7 && name.size() != 9) return std::nullopt;
    if (name[0] != '#') return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    // Reads one channel per pair of hex digits: three rounds for a 7-character name, which leaves
    // alpha at 1, and four for a 9-character one. "#ff8000" gives 255, 128 and 0, so about 1,
    // 0.502 and 0.
    for (std::size_t k = 0; k * 2 + 1 < name.size(); ++k) {
        unsigned value = 0;
        const char* first = name.data() + 1 + k * 2;
        auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        if (ec != std::errc() || end != first + 2) return std::nullopt;
        channels[k] = float(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<RichTextItem> parse_rich_text(std::string_view text) {
    std::vector<RichTextItem> items;
    // Each item uses up at least one byte, so the byte count is an upper bound and the vector
    // never grows in the loop.
    items.reserve(text.size());
    std::vector<Color> colors;
    const auto current = [&]() -> std::optional<Color> {
        if (colors.empty()) return std::nullopt;
        return colors.back();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos)
                if (auto tag = parse_tag(text.substr(i + 1, close - i - 1))) {
                    if (tag->kind == Tag::Kind::color) colors.push_back(tag->color);
                    // A closing tag with no open colour is still swallowed, but changes nothing.
                    if (tag->kind == Tag::Kind::end_color && !colors.empty()) colors.pop_back();
                    if (tag->kind == Tag::Kind::sprite)
                        items.push_back({RichTextItem::Kind::sprite, 0, tag->sprite, current()});
                    i = close + 1;
                    continue;
                }
        }
        // Reached for plain text and for a "<" that opened no tag. Just that one character is
        // consumed, so in "a < b <color=red>" the second "<" still gets its own try.
        const char32_t cp = next_codepoint(text, i);
        // Dropping carriage returns makes "\r\n" a single line break.
        if (cp == U'\r') continue;
        if (cp == U'\n')
            items.push_back({RichTextItem::Kind::line_break, 0, -1, current()});
        else
            items.push_back({RichTextItem::Kind::glyph, cp, -1, current()});
    }
    return items;
}

std::string colored_text(std::string_view text, Color color) {
    // Clamping keeps each value within two hex digits, so the tag fits its buffer; adding 0.5
    // rounds, so 0.5 becomes 128, written as 80.
    const auto byte = [](float v) { return unsigned(clamp01(v) * 255.0f + 0.5f); };
    char tag[24];
    std::snprintf(tag, sizeof tag, "<color=#%02x%02x%02x>", byte(color.r), byte(color.g), byte(color.b));
    return tag + std::string(text) + "</color>";
}

}  // namespace engine
