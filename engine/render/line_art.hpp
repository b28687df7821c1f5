#pragma once
// Outlines and marks in world space for overlays drawn over a camera's picture (the physics picture,
// level overviews): lines whose width is given in output pixels, so they stay crisp at any zoom,
// filled convex polygons and circles. Everything becomes untextured triangles collected into one mesh
// and handed to the camera's DrawContext by flush() (also on destruction).
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_context.hpp"

namespace engine {

class LineArt {
  public:
    explicit LineArt(DrawContext& context) : context_(context) {}
    ~LineArt() { flush(); }
    LineArt(const LineArt&) = delete;
    LineArt& operator=(const LineArt&) = delete;

    // World units that cover this many output pixels.
    float units(float pixels) const { return pixels / context_.pixels_per_unit(); }

    void line(Vec2 a, Vec2 b, float width_px, Color color);
    // Points in order; closed joins the last to the first.
    void polyline(const Vec2* points, int count, bool closed, float width_px, Color color);
    void fill_convex(const Vec2* points, int count, Color color);
    void circle(Vec2 centre, float radius, float width_px, Color color);
    void disc(Vec2 centre, float radius, Color color);
    // A five-pointed star, point up, filled.
    void star(Vec2 centre, float radius, Color color);

    void flush();

  private:
    // Corners of a circle of that radius, enough that its edge looks round at this zoom.
    std::vector<Vec2> ring(Vec2 centre, float radius) const;
    int vertex(Vec2 p, Color color);

    DrawContext& context_;
    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
