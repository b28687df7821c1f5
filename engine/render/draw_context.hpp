#pragma once
// What a renderer draws with for one camera: world-to-pixel mapping, the painter, and the sprite
// masks the camera sees. Renderers hand over world-space geometry; the context maps it into the
// camera's viewport and applies masks.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"
#include "engine/render/polygon_clip.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Camera;
class Painter;
class RenderDevice;

// How a sprite meets the sprite masks: drawn regardless, only inside them, or only outside.
enum class MaskInteraction { none, visible_inside, visible_outside };

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    Vec2 position;       // world position of the pivot
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};    // negative mirrors, like a flip
    Color color;
    bool flip_x = false;
    bool flip_y = false;
    MaskInteraction mask = MaskInteraction::none;
};

// A world-space vertex; uv is normalised to the whole image of the sheet.
struct MeshVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// One image's triangles, for DrawContext::meshes_via_picture.
struct MeshBatch {
    const Image* image = nullptr;
    const std::vector<MeshVertex>* vertices = nullptr;
    const std::vector<int>* indices = nullptr;
};

// A renderer's meshes rasterised once for a camera and kept between frames (see meshes_via_picture).
class MeshPicture {
  private:
    friend class DrawContext;
    std::shared_ptr<SDL_Texture> texture_;
    const RenderDevice* device_ = nullptr;
    const Camera* camera_ = nullptr;
    WorldBounds area_;
    Vec2 anchor_;  // the owner's place when the picture was painted
    int width_ = 0, height_ = 0;
    float pixels_per_unit_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t last_seen_revision_ = ~std::uint64_t(0);
};

class DrawContext {
  public:
    // viewport: the camera's rect in output pixels. masks: counter-clockwise convex world outlines.
    DrawContext(const Camera& camera, Painter& painter, IntRect viewport,
                std::vector<std::vector<Vec2>> masks);

    const Camera& camera() const { return camera_; }
    Painter& painter() const { return painter_; }
    // Pixels of the viewport, origin at its top-left, y down.
    Vec2 to_pixel(Vec2 world) const;
    float pixels_per_unit() const { return pixels_per_unit_; }

    void sprite(const SpriteDraw& draw);
    void mesh(const Image* image, const std::vector<MeshVertex>& vertices, const std::vector<int>& indices);
    // Meshes that seldom change (terrain): on SDL's software renderer, whose triangle filler is slow and
    // whose copies are fast, they are rasterised into `picture` (covering bounds near the view) and
    // the picture is copied each frame; it is drawn again when revision changes, the view leaves it or
    // the zoom changes, and not kept while revision changes from frame to frame. A turned camera and
    // other renderers draw the meshes directly. `anchor` is where the meshes' owner stands: a shape
    // that only slides (revision unchanged, anchor moved) is copied from its picture moved with it,
    // to the nearest pixel.
    void meshes_via_picture(MeshPicture& picture, std::uint64_t revision, const WorldBounds& bounds,
                            std::initializer_list<MeshBatch> meshes, Vec2 anchor = {});

  private:
    void paint_picture(MeshPicture& picture, std::uint64_t revision, const WorldBounds& area,
                       std::initializer_list<MeshBatch> meshes);
    void masked_sprite(const SpriteDraw& draw, const Image& image);
    void polygon(const Image& image, const ClipPolygon& polygon, Color color);

    const Camera& camera_;
    Painter& painter_;
    Vec2 eye_;
    float cos_ = 1, sin_ = 0;
    float camera_rotation_ = 0;
    float pixels_per_unit_ = 1;
    Vec2 half_viewport_;
    IntRect viewport_;
    std::vector<std::vector<Vec2>> masks_;
    std::vector<SDL_Vertex> scratch_vertices_;
    std::vector<int> scratch_indices_;
};

}  // namespace engine
