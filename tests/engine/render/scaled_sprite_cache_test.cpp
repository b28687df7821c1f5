#include <gtest/gtest.h>

#include "engine/render/image.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/scaled_sprite_cache.hpp"

using namespace engine;

namespace {

// A sprite drawn at one size two frames running is copied at that size once, large backgrounds
// (a 512 x 1024 sky stretched over the screen) included; a size past the memory bound is not.
TEST(ScaledSpriteCache, SpritesDrawnAtOneSizeGetACopyOfThatSizeUpToTheBound) {
    RenderDevice device({.mode = RenderMode::offscreen, .width = 64, .height = 64});
    ScaledSpriteCache cache(device);
    const Image sky(512, 1024);
    const IntRect whole{0, 0, 512, 1024};
    struct Case {
        int w, h;
        bool copied;
    };
    for (const Case c : {Case{256, 512, true}, Case{920, 1840, true}, Case{2560, 5120, false}}) {
        SCOPED_TRACE(c.w);
        EXPECT_EQ(cache.choose(sky, whole, c.w, c.h).texture, nullptr);  // first sighting: stretched
        cache.next_frame();
        SDL_Texture* copy = cache.choose(sky, whole, c.w, c.h).texture;
        EXPECT_EQ(copy != nullptr, c.copied);
        if (!copy) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

}  // namespace
