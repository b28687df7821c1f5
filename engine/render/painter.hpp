#pragma once
// Screen-space drawing on a RenderDevice, for world renderers (through a camera's DrawContext) and for
// the interface. Coordinates are output pixels, origin at the top-left, y down.
//
// Draw calls are issued in the order made. Meshes with the same image that follow each other are
// merged into one SDL_RenderGeometry call. Sprite quads go the way that is cheaper on the renderer:
// on SDL's software renderer one SDL_RenderCopyEx each (its rotated blits beat its triangle filler),
// on a GPU renderer into the same merged geometry as meshes. Call flush() before touching the SDL
// renderer directly, and at the end of a frame.
#include <vector>

#include <SDL.h>

#include "engine/core/math.hpp"
#include "engine/render/draw_call_log.hpp"
#include "engine/render/image.hpp"
#include "engine/render/scaled_sprite_cache.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class RenderDevice;

// A sprite rectangle on screen: the rect of `source` stretched to (x, y, w, h) and turned by `angle`
// about (x + centre_x, y + centre_y). Flips mirror the picture inside the rect.
struct SpriteQuad {
    const Image* image = nullptr;
    IntRect source;
    float x = 0, y = 0, w = 0, h = 0;
    float centre_x = 0, centre_y = 0;
    float angle = 0;  // degrees, clockwise on screen
    bool flip_x = false;
    bool flip_y = false;
    Color color;
};

enum class QuadPath {
    automatic,  // per renderer, as above
    copy_each,  // one SDL_RenderCopyEx per quad
    geometry,   // merged into SDL_RenderGeometry
};

struct PainterStats {
    int copy_calls = 0;
    int geometry_calls = 0;
    int triangles = 0;
};

class Painter {
  public:
    explicit Painter(RenderDevice& device, QuadPath path = QuadPath::automatic);
    RenderDevice& device() const { return device_; }

    // Restricts drawing to a rectangle of the output (a camera's viewport); {} for the whole output.
    void set_viewport(const IntRect* rect);
    void fill(Color color);
    void quad(const SpriteQuad& quad);
    // Triangles by index into vertices; tex_coord is normalised to the image and must lie within 0..1
    // (SDL drops the whole call otherwise); image may be null for plain coloured triangles.
    void mesh(const Image* image, const SDL_Vertex* vertices, int vertex_count, const int* indices,
              int index_count);
    void mesh(const Image* image, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
        mesh(image, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    }
    void flush();
    // A whole texture (a render target) stretched to a rect of output pixels.
    void copy(SDL_Texture* texture, float x, float y, float w, float h);
    // A rect of output pixels filled with a colour, blended.
    void fill_rect(const SDL_FRect& rect, Color color);

    // While set, every SDL drawing call is also written to the log (benchmarks).
    void set_log(DrawCallLog* log) { log_ = log; }

    const PainterStats& stats() const { return stats_; }
    // Starts a frame: clears the counts and lets go of scaled sprite copies no longer drawn.
    void begin_frame();

  private:
    void copy_quad(const SpriteQuad& quad);
    void append_quad(const SpriteQuad& quad);
    void begin_batch(const Image* image);

    RenderDevice& device_;
    bool copy_each_;
    const Image* batch_image_ = nullptr;
    bool batch_open_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    PainterStats stats_;
    ScaledSpriteCache scaled_;
    DrawCallLog* log_ = nullptr;
};

SDL_Color to_sdl_color(Color c);

}  // namespace engine
