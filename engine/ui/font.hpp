#pragma once
// The interface font at one pixel size, with a glyph atlas: each glyph is rasterized by SDL2_ttf
// (FreeType) once, in white, into a shared RGBA image that labels draw from, tinted per vertex. So
// changing a label's text costs a new layout, never a new rasterization of known glyphs.
//
// The font file is found at build time (Comfortaa, else DejaVu Sans) unless set otherwise. Fonts are
// class-wide and live for the whole run, one per pixel size asked for. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/glyph_metrics.hpp"

typedef struct _TTF_Font TTF_Font;
struct SDL_Texture;

namespace engine {

class RenderDevice;
class Painter;

class Font : public GlyphMetrics {
  public:
    struct Glyph {
        IntRect rect;    // in the atlas; empty for glyphs without pixels (a space)
        float left = 0;  // the rect's left edge relative to the pen
        float top = 0;   // the rect's top edge relative to the baseline (negative: above)
    };

    // The interface font at that many pixels (at least 1). Throws std::runtime_error when SDL2_ttf
    // cannot open it.
    static Font& interface(int pixel_size);
    // generated/fonts/interface.ttf (the font the build chose), unless set below.
    static std::string interface_file();
    // Another interface font file (a packaged game's, or a test's); before the first interface().
    static void set_interface_file(std::string file);

    Font(const std::string& file, int pixel_size);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixel_size() const { return pixel_size_; }
    float advance(char32_t codepoint) const override;
    float kerning(char32_t previous, char32_t next) const override;
    float ascent() const override { return ascent_; }
    float descent() const override { return descent_; }
    float line_height() const override { return line_height_; }

    // Rasterizes the glyph into the atlas on first use.
    const Glyph& glyph(char32_t codepoint);
    const Image& atlas() const { return *atlas_; }
    // Brings the atlas's texture up to date with glyphs added since the last call (flushes the painter
    // first when it must write the texture).
    void upload(Painter& painter);

  private:
    Glyph rasterize(char32_t codepoint);
    void restart_atlas();

    TTF_Font* font_ = nullptr;
    int pixel_size_;
    float ascent_ = 0, descent_ = 0, line_height_ = 0;
    std::unique_ptr<Image> atlas_;
    std::map<char32_t, Glyph> glyphs_;
    mutable std::map<char32_t, float> advances_;
    // Shelf packing: the current row's top, height and next free x.
    int shelf_y_ = 1, shelf_height_ = 0, shelf_x_ = 1;
    // Rows of the atlas written since the last upload (y range), or the whole atlas after a restart.
    int dirty_top_ = 0, dirty_bottom_ = 0;
};

}  // namespace engine
