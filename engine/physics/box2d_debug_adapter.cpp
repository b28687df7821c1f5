/*
 * Turns the shapes Box2D hands to its b2Draw interface into calls on the engine's own debug
 * output. Points pass through to_vec2 and colours through color_of, so a fixed colour given at
 * construction overrides even the red and green of the transform axes. Solid polygons take the
 * same path as plain ones, while solid circles add a radius line.
 */
#include "engine/physics/box2d_debug_adapter.hpp"

#include <vector>

#include "engine/physics/box2d_conversions.hpp"

namespace engine {

Color Box2dDebugAdapter::color_of(const b2Color& c) const {
    return only_ ? *only_ : Color{c.r, c.g, c.b, c.a};
}

void Box2dDebugAdapter::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The converted corners live only until this method returns, so out_ must not keep the
    // pointer.
    std::vector<Vec2> points;
    for (int32 i = 0; i < count; ++i) points.push_back(to_vec2(vertices[i]));
    out_.draw_polygon(points.data(), count, color_of(color));
}

void Box2dDebugAdapter::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    DrawPolygon(vertices, count, color);
}

void Box2dDebugAdapter::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    out_.draw_circle(to_vec2(center), radius, color_of(color));
}

void Box2dDebugAdapter::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                        const b2Color& color) {
    out_.draw_circle(to_vec2(center), radius, color_of(color));
    // The radius line shows how the body turns.
    out_.draw_segment(to_vec2(center), to_vec2(center + radius * axis), color_of(color));
}

void Box2dDebugAdapter::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    out_.draw_segment(to_vec2(p1), to_vec2(p2), color_of(color));
}

void Box2dDebugAdapter::DrawTransform(const b2Transform& xf) {
    // In world units: an unrotated transform at (2, 1) gets a red axis to (2.4, 1) and a green one
    // to (2, 1.4).
    constexpr float kAxis = 0.4f;
    Vec2 p = to_vec2(xf.p);
    out_.draw_segment(p, p + to_vec2(xf.q.GetXAxis()) * kAxis, color_of({1, 0, 0, 1}));
    out_.draw_segment(p, p + to_vec2(xf.q.GetYAxis()) * kAxis, color_of({0, 1, 0, 1}));
}

void Box2dDebugAdapter::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    out_.draw_point(to_vec2(p), size, color_of(color));
}

}  // namespace engine
