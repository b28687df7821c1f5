#pragma once
// Sizes of a font at one pixel size, as text layout needs them. All values are pixels.
namespace engine {

class GlyphMetrics {
  public:
    virtual ~GlyphMetrics() = default;
    // How far the pen moves after the glyph.
    virtual float advance(char32_t codepoint) const = 0;
    // Extra pen movement between two glyphs (usually negative or 0).
    virtual float kerning(char32_t previous, char32_t next) const = 0;
    virtual float ascent() const = 0;   // above the baseline
    virtual float descent() const = 0;  // below the baseline, positive
    virtual float line_height() const = 0;
};

}  // namespace engine
