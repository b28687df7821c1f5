/*
 * Opens the interface font once per pixel size and packs its glyphs into an atlas as they are
 * first asked for. glyph() returns a cached entry or calls rasterize(), which copies the pixels
 * onto the current shelf and widens the dirty row range; upload() later sends just those rows to
 * the texture. upload() must therefore follow the glyph() calls whose pixels are to be seen. A
 * full atlas is emptied and filled again, which drops every cached glyph.
 */
#include "engine/ui/font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/paths.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/render_device.hpp"

namespace engine {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kGlyphGap = 1;

void ensure_ttf() {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL2_ttf: ") + TTF_GetError());
}

// Empty: the copy the build puts among the generated files.
std::string& interface_file_override() {
    static std::string file;
    return file;
}

}  // namespace

std::string Font::interface_file() {
    const std::string& file = interface_file_override();
    return file.empty() ? paths::generated("fonts/interface.ttf") : file;
}

void Font::set_interface_file(std::string file) {
    interface_file_override() = std::move(file);
}

Font& Font::interface(int pixel_size) {
    static std::map<int, std::unique_ptr<Font>> fonts;
    pixel_size = std::max(1, pixel_size);
    auto& slot = fonts[pixel_size];
    // When the constructor throws, the slot stays null, so the next request for this size tries
    // again.
    if (!slot) slot = std::make_unique<Font>(interface_file(), pixel_size);
    return *slot;
}

Font::Font(const std::string& file, int pixel_size) : pixel_size_(pixel_size) {
    ensure_ttf();
    font_ = TTF_OpenFont(file.c_str(), pixel_size);
    if (!font_) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
    TTF_SetFontKerning(font_, 1);
    ascent_ = float(TTF_FontAscent(font_));
    // SDL_ttf reports the descent as a negative number, while GlyphMetrics wants it positive.
    descent_ = float(-TTF_FontDescent(font_));
    line_height_ = float(TTF_FontLineSkip(font_));
    restart_atlas();
}

Font::~Font() {
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

float Font::advance(char32_t codepoint) const {
    if (auto it = advances_.find(codepoint); it != advances_.end()) return it->second;
    int minx, maxx, miny, maxy, advance = 0;
    // A failed lookup is cached as 0 too, so the pen does not move for such a glyph.
    if (TTF_GlyphMetrics32(font_, Uint32(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    advances_[codepoint] = float(advance);
    return float(advance);
}

float Font::kerning(char32_t previous, char32_t next) const {
    return float(TTF_GetFontKerningSizeGlyphs32(font_, Uint32(previous), Uint32(next)));
}

void Font::restart_atlas() {
    atlas_ = std::make_unique<Image>(kAtlasSize, kAtlasSize);
    SDL_FillRect(atlas_->surface(), nullptr, 0);
    glyphs_.clear();
    shelf_x_ = shelf_y_ = kGlyphGap;
    shelf_height_ = 0;
    dirty_top_ = 0;
    dirty_bottom_ = kAtlasSize;
}

const Font::Glyph& Font::glyph(char32_t codepoint) {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    // rasterize() runs before the slot is created, so a restart inside it cannot clear the new
    // entry. Such a restart does invalidate references returned by earlier calls.
    return glyphs_[codepoint] = rasterize(codepoint);
}

Font::Glyph Font::rasterize(char32_t codepoint) {
    Glyph g;
    if (codepoint == U' ') return g;
    SDL_Surface* pixels = TTF_RenderGlyph32_Blended(font_, Uint32(codepoint), SDL_Color{255, 255, 255, 255});
    if (!pixels) return g;
    int minx = 0, maxx, miny, maxy, advance;
    TTF_GlyphMetrics32(font_, Uint32(codepoint), &minx, &maxx, &miny, &maxy, &advance);
    const int w = pixels->w, h = pixels->h;
    // A glyph 30 pixels wide at x 1000 needs 1000 + 30 + 1 = 1031 columns, more than 1024, so it
    // opens a new shelf below the tallest glyph of this one.
    if (shelf_x_ + w + kGlyphGap > kAtlasSize) {
        shelf_y_ += shelf_height_ + kGlyphGap;
        shelf_x_ = kGlyphGap;
        shelf_height_ = 0;
    }
    if (shelf_y_ + h + kGlyphGap > kAtlasSize) {
        // Full: begin again; glyphs that are still used come back as they are drawn.
        restart_atlas();
    }
    SDL_Rect target{shelf_x_, shelf_y_, w, h};
    // With blending off, the copy keeps the glyph's alpha instead of mixing it into the cleared
    // atlas.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(pixels, nullptr, atlas_->surface(), &target);
    SDL_FreeSurface(pixels);
    g.rect = {target.x, target.y, w, h};
    g.left = float(std::min(0, minx));
    g.top = -ascent_;
    dirty_top_ = std::min(dirty_top_, target.y);
    dirty_bottom_ = std::max(dirty_bottom_, target.y + h);
    shelf_x_ += w + kGlyphGap;
    shelf_height_ = std::max(shelf_height_, h);
    return g;
}

void Font::upload(Painter& painter) {
    if (dirty_bottom_ <= dirty_top_) return;
    RenderDevice& device = painter.device();
    if (device.draws()) {
        // Draws already queued may rely on the old texture contents, so they go out first.
        painter.flush();
        if (SDL_Texture* texture = device.texture(*atlas_)) {
            SDL_Surface* s = atlas_->surface();
            const SDL_Rect rows{0, dirty_top_, kAtlasSize, dirty_bottom_ - dirty_top_};
            SDL_UpdateTexture(texture, &rows, static_cast<Uint8*>(s->pixels) + dirty_top_ * s->pitch,
                              s->pitch);
        }
    }
    // An inverted range means nothing to upload, and the next glyph's min and max then set it
    // exactly: one at y 50 and 20 high gives 50 to 70.
    dirty_top_ = kAtlasSize;
    dirty_bottom_ = 0;
}

}  // namespace engine
