/*
 * Turns a sprite's visible pixels into a convex outline in world space for masking. local_outline
 * computes the shape once per sprite, relative to the pivot, and world_outline applies the
 * object's current transform on each call.
 */
#include "engine/render/sprite_mask.hpp"

#include <map>
#include <stdexcept>

#include "engine/core/field_codec.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/polygon_clip.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

TypeInfo SpriteMask::describe() {
    return engine::describe<SpriteMask>("SpriteMask")
        .property("sprite", &SpriteMask::sprite_name, &SpriteMask::set_sprite_from_data);
}

void SpriteMask::set_sprite_name(std::string name) {
    sprite_ = sprite_or_none(name);
}

void SpriteMask::set_sprite_from_data(std::string name) {
    sprite_ = sprite_from_data(name);
}

// Cached by the sprite's address, since scanning each pixel is too slow to repeat per frame.
// Pixels with alpha below 128 count as outside.
const std::vector<Vec2>& SpriteMask::local_outline(const Sprite& s) {
    static std::map<const Sprite*, std::vector<Vec2>> cache;
    auto it = cache.find(&s);
    if (it != cache.end()) return it->second;
    const Image& image = s.sheet->image();
    std::vector<Vec2> points;
    // The left and right ends of each row's opaque run are enough for the hull.
    for (int y = 0; y < s.rect.h; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < s.rect.w; ++x) {
            if (image.pixel(s.rect.x + x, s.rect.y + y).a < 128) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        // A pixel covers a square, hence both edges: last + 1 is its right side. y flips to point
        // up, so row 0 of a 4-pixel-high rect gives heights 4 and 3.
        for (int px : {first, last + 1})
            for (int py : {y, y + 1}) points.push_back({float(px), float(s.rect.h - py)});
    }
    std::vector<Vec2> hull = convex_hull(points);
    // Pixels to units around the pivot: x = 100 in a 100-wide rect with pivot 0.5 and ppu 100
    // becomes 0.5.
    for (Vec2& p : hull) p = Vec2{p.x - s.pivot.x * s.rect.w, p.y - s.pivot.y * s.rect.h} / s.ppu;
    return cache[&s] = std::move(hull);
}

std::vector<Vec2> SpriteMask::world_outline() const {
    const Sprite* shape = sprite_;
    if (!shape)
        if (auto* beside = object().get_component<SpriteRenderer>()) shape = beside->sprite();
    if (!shape) return {};
    const Transform& t = transform();
    Vec2 scale = t.lossy_scale();
    std::vector<Vec2> out;
    // Scale comes before rotation, so it acts along the sprite's own axes.
    for (Vec2 p : local_outline(*shape))
        out.push_back(t.position2() + rotate({p.x * scale.x, p.y * scale.y}, t.rotation()));
    // A mirroring scale turns the outline clockwise.
    if ((scale.x < 0) != (scale.y < 0)) std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace engine
