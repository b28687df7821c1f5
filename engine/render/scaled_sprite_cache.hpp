#pragma once
// On SDL's software renderer a stretched copy costs two to three times an unstretched one, so a sprite
// drawn at the same pixel size in consecutive frames gets a copy of its own at that size, which is
// then copied unstretched, whatever its size up to 4 M pixels. Sizes seen only once (a zoom in
// progress) are drawn stretched as before; copies unused for two seconds of frames are let go.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <SDL.h>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class RenderDevice;

class ScaledSpriteCache {
  public:
    explicit ScaledSpriteCache(RenderDevice& device) : device_(device) {}

    struct Choice {
        SDL_Texture* texture = nullptr;  // nullptr: use the sheet's texture and source rect
        Color* tint = nullptr;           // the tint last set on that texture
        // Every pixel of the copy is opaque: drawn untinted in alpha it needs no blending, which
        // the software renderer does several times faster (a sky over the whole screen).
        bool opaque = false;
        SDL_BlendMode* blend = nullptr;  // the blend mode last set on that texture
    };
    Choice choose(const Image& image, const IntRect& source, int width, int height);
    void next_frame();

  private:
    struct Key {
        const Image* image;
        int x, y, source_w, source_h, w, h;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::shared_ptr<SDL_Texture> texture;
        Color tint;
        bool opaque = false;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::uint64_t last_used = 0;
    };
    // The copy, and whether all its pixels are opaque.
    std::pair<std::shared_ptr<SDL_Texture>, bool> scaled_copy(const Image& image, const IntRect& source,
                                                              int width, int height);

    RenderDevice& device_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
