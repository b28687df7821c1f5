#pragma once
// The physics debug picture drawn over a camera's view: shapes as translucent fills with crisp
// outlines, joints and contact normals as lines, contact points as dots, in the colours the physics
// world hands over. Line widths are output pixels (times the screen's pixels per point).
#include "engine/physics/physics_debug_draw.hpp"
#include "engine/render/line_art.hpp"

namespace engine {

class PhysicsPicture : public PhysicsDebugDraw {
  public:
    PhysicsPicture(DrawContext& context, float pixels_per_point);

    void draw_polygon(const Vec2* points, int count, Color color) override;
    void draw_circle(Vec2 centre, float radius, Color color) override;
    void draw_segment(Vec2 a, Vec2 b, Color color) override;
    void draw_point(Vec2 p, float size, Color color) override;
    void flush() { art_.flush(); }

  private:
    LineArt art_;
    float line_px_;
};

}  // namespace engine
