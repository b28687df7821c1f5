// The rich-text parser, fed any bytes as a label's text, and the layout of what it gives in a box
// whose width and settings come from the first byte. The parser never rejects: tags it does not know
// stay text, broken UTF-8 reads as U+FFFD. Checked: no item without a source byte, sprite numbers from
// 0, text without tags or broken bytes comes out glyph for glyph, and every placed glyph is finite.
#include <cmath>
#include <string_view>

#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

// A font whose sizes follow the codepoint, so layout sees varied widths.
class StepMetrics : public engine::GlyphMetrics {
  public:
    float advance(char32_t cp) const override { return float(cp % 13); }
    float kerning(char32_t a, char32_t b) const override { return a == b ? -1.0f : 0.0f; }
    float ascent() const override { return 10; }
    float descent() const override { return 3; }
    float line_height() const override { return 15; }
};

bool plain_ascii(std::string_view text) {
    for (unsigned char c : text)
        if (c == '<' || c == '\r' || c >= 0x80) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    if (size == 0) return 0;
    const std::uint8_t shape = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto items = engine::parse_rich_text(text);
    fuzz::check(items.size() <= text.size(), "more items than bytes");
    for (const auto& item : items)
        fuzz::check(item.kind != engine::RichTextItem::Kind::sprite || item.sprite >= 0,
                    "a negative sprite number");
    if (plain_ascii(text)) {
        fuzz::check(items.size() == text.size(), "plain text lost or gained characters");
        for (std::size_t i = 0; i < items.size(); ++i)
            fuzz::check(text[i] == '\n' ? items[i].kind == engine::RichTextItem::Kind::line_break
                                        : items[i].codepoint == char32_t(text[i]),
                        "plain text changed");
    }

    engine::TextLayoutSettings settings;
    settings.box = {float(shape & 0x3f) * 4, 60};
    settings.wrap = (shape & 0x40) != 0;
    settings.alignment = engine::TextAlignment((shape >> 7) * 4);
    engine::TextLayout layout;
    const StepMetrics metrics;
    engine::layout_text(
        items, metrics,
        [](int index) -> std::optional<float> {
            if (index > 3) return std::nullopt;
            return float(index) * 0.5f;
        },
        settings, layout);
    for (const auto& glyph : layout.glyphs)
        fuzz::check(std::isfinite(glyph.origin.x) && std::isfinite(glyph.origin.y),
                    "a glyph placed at no finite point");
    return 0;
}
