/*
 * Builds lines, polygons, circles and stars as plain triangles in one vertex and index list. Each
 * shape appends its vertices and the indices that refer to them, so shapes come out in the order
 * they were added. flush() passes the lot to the context, which has to outlive this object because
 * the destructor flushes too.
 */
#include "engine/render/line_art.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int LineArt::vertex(Vec2 p, Color color) {
    vertices_.push_back({p, color, {}});
    return int(vertices_.size()) - 1;
}

void LineArt::line(Vec2 a, Vec2 b, float width_px, Color color) {
    const Vec2 along = (b - a).normalized();
    // Ends at the same place give no direction to be wide across, so nothing is drawn.
    if (along == Vec2{}) return;
    // Half the width to each side, turned into world units: 3 pixels at 60 per unit give 0.025
    // each way.
    const Vec2 side = Vec2{-along.y, along.x} * units(width_px * 0.5f);
    const int first = vertex(a + side, color);
    vertex(b + side, color);
    vertex(b - side, color);
    vertex(a - side, color);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void LineArt::polyline(const Vec2* points, int count, bool closed, float width_px, Color color) {
    for (int i = 0; i + 1 < count; ++i) line(points[i], points[i + 1], width_px, color);
    // Closing two points would only draw the same line again.
    if (closed && count > 2) line(points[count - 1], points[0], width_px, color);
}

void LineArt::fill_convex(const Vec2* points, int count, Color color) {
    if (count < 3) return;
    const int first = vertex(points[0], color);
    for (int i = 1; i < count; ++i) vertex(points[i], color);
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {first, first + i, first + i + 1});
}

std::vector<Vec2> LineArt::ring(Vec2 centre, float radius) const {
    const float radius_px = radius * context_.pixels_per_unit();
    // About one corner per pixel of radius: 5 pixels get 12, 40 get 40 and 200 get 64.
    const int corners = std::clamp(int(radius_px), 12, 64);
    std::vector<Vec2> points;
    points.reserve(std::size_t(corners));
    for (int i = 0; i < corners; ++i)
        points.push_back(centre + rotate({radius, 0}, 360.0f * float(i) / float(corners)));
    return points;
}

void LineArt::circle(Vec2 centre, float radius, float width_px, Color color) {
    const std::vector<Vec2> points = ring(centre, radius);
    polyline(points.data(), int(points.size()), true, width_px, color);
}

void LineArt::disc(Vec2 centre, float radius, Color color) {
    const std::vector<Vec2> points = ring(centre, radius);
    fill_convex(points.data(), int(points.size()), color);
}

void LineArt::star(Vec2 centre, float radius, Color color) {
    // Five triangles from the centre to each point, between the two inner corners beside it.
    const float inner = radius * 0.45f;
    const int middle = vertex(centre, color);
    for (int k = 0; k < 5; ++k) {
        // The first tip points straight up; neighbouring tips are 72 degrees apart, so the inner
        // corners lie 36 to each side.
        const float angle = 90.0f + 72.0f * float(k);
        const int tip = vertex(centre + rotate({radius, 0}, angle), color);
        const int left = vertex(centre + rotate({inner, 0}, angle + 36.0f), color);
        const int right = vertex(centre + rotate({inner, 0}, angle - 36.0f), color);
        indices_.insert(indices_.end(), {middle, right, tip, middle, tip, left});
    }
}

void LineArt::flush() {
    if (indices_.empty()) return;
    context_.mesh(nullptr, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
