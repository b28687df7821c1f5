/*
 * Cuts a convex polygon by the edges of a convex outline, one edge at a time, giving new corners
 * interpolated texture coordinates. clip_to_left_of() makes a single cut; clip_inside() chains it
 * round the outline, and clip_outside() collects what the edges cut off. Inside means left of the
 * edges, so outlines must run counter-clockwise, as convex_hull() returns them.
 */
#include "engine/render/polygon_clip.hpp"

#include <algorithm>

namespace engine {
namespace {

// Positive to the left of a -> b, zero on the line, negative to the right.
float side(Vec2 a, Vec2 b, Vec2 p) {
    return cross(b - a, p - a);
}

ClipVertex mix(const ClipVertex& p, const ClipVertex& q, float t) {
    return {p.position + (q.position - p.position) * t, p.uv + (q.uv - p.uv) * t};
}

// Drops slivers that clipping leaves along an edge.
bool has_area(const ClipPolygon& polygon) {
    if (polygon.size() < 3) return false;
    float twice_area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice_area += cross(polygon[i].position, polygon[(i + 1) % polygon.size()].position);
    return std::abs(twice_area) > 1e-9f;
}

}  // namespace

ClipPolygon clip_to_left_of(const ClipPolygon& polygon, Vec2 a, Vec2 b) {
    ClipPolygon out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipVertex& p = polygon[i];
        const ClipVertex& q = polygon[(i + 1) % polygon.size()];
        float sp = side(a, b, p.position), sq = side(a, b, q.position);
        if (sp >= 0) out.push_back(p);
        // Sides 1 and -3 put the new corner a quarter of the way from p to q. The signs differ
        // here, so the divisor cannot be zero.
        if ((sp >= 0) != (sq >= 0)) out.push_back(mix(p, q, sp / (sp - sq)));
    }
    return out;
}

ClipPolygon clip_inside(const ClipPolygon& polygon, const std::vector<Vec2>& convex) {
    ClipPolygon out = polygon;
    for (std::size_t i = 0; i < convex.size() && !out.empty(); ++i)
        out = clip_to_left_of(out, convex[i], convex[(i + 1) % convex.size()]);
    return has_area(out) ? out : ClipPolygon{};
}

std::vector<ClipPolygon> clip_outside(const ClipPolygon& polygon, const std::vector<Vec2>& convex) {
    std::vector<ClipPolygon> pieces;
    ClipPolygon rest = polygon;
    for (std::size_t i = 0; i < convex.size() && !rest.empty(); ++i) {
        Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
        ClipPolygon beyond = clip_to_left_of(rest, b, a);
        if (has_area(beyond)) pieces.push_back(std::move(beyond));
        // Later edges cut just what is still inside this one, which keeps the pieces from
        // overlapping.
        rest = clip_to_left_of(rest, a, b);
    }
    return pieces;
}

std::vector<Vec2> convex_hull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Duplicates are adjacent after the sort, as unique needs.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back starts at the second last point; lower protects the finished lower chain from
    // being popped.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The last point repeats the first.
    hull.resize(k - 1);
    return hull;
}

}  // namespace engine
