/*
 * Decides for each draw whether a sprite comes from its sheet or from a copy already scaled to the
 * wanted size. choose notes a size when it first appears and has scaled_copy build the texture
 * when the size returns in a later frame. next_frame moves the clock that both this test and the
 * expiry of entries rely on.
 */
#include "engine/render/scaled_sprite_cache.hpp"

#include "engine/render/render_device.hpp"

#include <tuple>

namespace engine {
namespace {
constexpr std::uint64_t kKeepFrames = 120;
// A copy holds at most this many pixels (16 MB): a background stretched over the whole screen fits
// several times over; only a sprite zoomed far past the screen's size is drawn stretched.
constexpr std::int64_t kLargestPixels = 4096 * 1024;
// Expects 32-bit pixels. Rows are stepped by pitch, in bytes, because a row may be longer than its
// pixels.
bool all_opaque(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] & alpha) != alpha) return false;
    }
    return true;
}

}  // namespace

ScaledSpriteCache::Choice ScaledSpriteCache::choose(const Image& image, const IntRect& source, int w, int h) {
    // The product is taken in 64 bits so large sizes cannot overflow. 1920x1080 is 2,073,600
    // pixels and fits; 3840x2160 is 8,294,400 and is drawn stretched.
    if ((w == source.w && h == source.h) || w <= 0 || h <= 0 || std::int64_t(w) * h > kLargestPixels)
        return {};
    Key key{&image, source.x, source.y, source.w, source.h, w, h};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // First sighting: remember it, draw stretched.
        entries_[key].last_used = frame_;
        return {};
    }
    Entry& e = it->second;
    if (!e.texture) {
        // A second draw within the frame of the first sighting does not count as a repeat.
        if (e.last_used == frame_) return {};
        std::tie(e.texture, e.opaque) = scaled_copy(image, source, w, h);
    }
    e.last_used = frame_;
    // The pointers lead into the map's entry and stay valid until next_frame erases it. If the
    // copy could not be made, texture is null and the caller uses the sheet.
    return {e.texture.get(), &e.tint, e.opaque, &e.blend};
}

std::pair<std::shared_ptr<SDL_Texture>, bool> ScaledSpriteCache::scaled_copy(const Image& image,
                                                                             const IntRect& source, int w,
                                                                             int h) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!scaled) return {nullptr, false};
    SDL_Surface* sheet = image.surface();
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(sheet, &mode);
    // Blending must be off so that colour and alpha are copied as they are. Blended onto the empty
    // surface, a red of 200 at alpha 128 would come out near 100. The sheet's own mode is put back
    // afterwards.
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
    SDL_Rect from{source.x, source.y, source.w, source.h};
    SDL_BlitScaled(sheet, &from, scaled, nullptr);
    SDL_SetSurfaceBlendMode(sheet, mode);
    const bool opaque = all_opaque(*scaled);
    auto texture = device_.make_texture(scaled);
    SDL_FreeSurface(scaled);
    return {std::move(texture), opaque};
}

void ScaledSpriteCache::next_frame() {
    ++frame_;
    // An entry last used in frame 10 survives frame 130 and goes in frame 131.
    std::erase_if(entries_,
                  [this](const auto& item) { return item.second.last_used + kKeepFrames < frame_; });
}

}  // namespace engine
