#include "engine/devtools/physics_picture.hpp"

namespace engine {
namespace {

// Fills are faint, so the game shows through and overlapping shapes stay readable.
Color fill_of(Color c) {
    return {c.r, c.g, c.b, 0.25f};
}

// Every line has a dark edge, so it shows over art of its own colour (green lines on grass).
constexpr Color kEdge{0, 0, 0, 0.6f};

}  // namespace

PhysicsPicture::PhysicsPicture(DrawContext& context, float pixels_per_point)
    : art_(context), line_px_(2 * pixels_per_point) {}

void PhysicsPicture::draw_polygon(const Vec2* points, int count, Color color) {
    art_.fill_convex(points, count, fill_of(color));
    art_.polyline(points, count, true, line_px_ * 2, kEdge);
    art_.polyline(points, count, true, line_px_, color);
}

void PhysicsPicture::draw_circle(Vec2 centre, float radius, Color color) {
    art_.disc(centre, radius, fill_of(color));
    art_.circle(centre, radius, line_px_ * 2, kEdge);
    art_.circle(centre, radius, line_px_, color);
}

void PhysicsPicture::draw_segment(Vec2 a, Vec2 b, Color color) {
    art_.line(a, b, line_px_ * 2, kEdge);
    art_.line(a, b, line_px_, color);
}

void PhysicsPicture::draw_point(Vec2 p, float size, Color color) {
    art_.disc(p, art_.units(size * line_px_ * 0.5f), color);
}

}  // namespace engine
