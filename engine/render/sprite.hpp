#pragma once
// A sprite: a rectangle of a sprite sheet (an atlas or a tiled texture) with its pivot and its pixels
// per world unit. Sheets load their picture on first use, so headless runs that draw nothing never
// read a PNG.
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

namespace engine {

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class SpriteSheet {
  public:
    explicit SpriteSheet(std::string image_file) : image_file_(std::move(image_file)) {}
    const std::string& image_file() const { return image_file_; }
    // Loads the PNG on first call; throws std::runtime_error when it cannot be read.
    const Image& image() const;

  private:
    std::string image_file_;
    mutable std::unique_ptr<Image> image_;
};

struct Sprite {
    std::string name;
    const SpriteSheet* sheet = nullptr;
    // In sheet pixels, origin top-left, y down.
    IntRect rect;
    // Normalised to the rect: x from its left, y from its bottom.
    Vec2 pivot{0.5f, 0.5f};
    float ppu = 100;
    // A tiled texture fills its whole sheet and is repeated, not stretched.
    bool tiled = false;

    // Size in world units at scale 1.
    Vec2 world_size() const { return {rect.w / ppu, rect.h / ppu}; }
    // The rect's lower-left corner relative to the pivot, in world units.
    Vec2 world_origin() const { return {-pivot.x * rect.w / ppu, -pivot.y * rect.h / ppu}; }
};

// Where a rect lies in its image's texture coordinates: at(u, v) maps 0..1 across the rect (v from its
// top) into 0..1 across the whole image. An inset moves the edges in by that many texels.
struct RectUv {
    Vec2 origin;
    Vec2 size;
    Vec2 at(float u, float v) const { return {origin.x + u * size.x, origin.y + v * size.y}; }
};

inline RectUv rect_uv(const IntRect& r, const Image& image, float inset = 0) {
    float iw = float(image.width()), ih = float(image.height());
    return {{(r.x + inset) / iw, (r.y + inset) / ih}, {(r.w - 2 * inset) / iw, (r.h - 2 * inset) / ih}};
}

}  // namespace engine
