/*
 * Turns the outline counter-clockwise, returns it whole if it is small and convex, and otherwise
 * cuts off one corner triangle at a time until three corners remain.
 */
#include "engine/physics/convex_pieces.hpp"

#include <algorithm>

namespace engine {

// Positive for counter-clockwise corners: the square (0,0), (2,0), (2,2), (0,2) sums to 8 and
// gives 4.
static float signed_area(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

// Expects counter-clockwise order; corners on a straight line pass.
static bool is_convex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if (cross(b - a, c - b) < 0) return false;
    }
    return true;
}

// Points on the border count as inside. In an L with its inner corner at (1,1), that corner lies
// on the long side of (0,2), (0,0), (2,0) and blocks the cut.
static bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

std::vector<std::vector<Vec2>> convex_pieces(std::vector<Vec2> polygon) {
    constexpr float kMinArea = 1e-6f;
    if (polygon.size() < 3 || std::abs(signed_area(polygon)) < kMinArea) return {};
    if (signed_area(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    if (polygon.size() <= 8 && is_convex(polygon)) return {polygon};

    std::vector<std::vector<Vec2>> triangles;
    std::vector<Vec2> rest = polygon;
    while (rest.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < rest.size() && !clipped; ++i) {
            std::size_t prev = (i + rest.size() - 1) % rest.size(), next = (i + 1) % rest.size();
            Vec2 a = rest[prev], b = rest[i], c = rest[next];
            if (cross(b - a, c - b) <= 0) continue;  // a reflex corner is no ear
            bool blocked = false;
            for (std::size_t j = 0; j < rest.size() && !blocked; ++j)
                if (j != prev && j != i && j != next) blocked = inside_triangle(rest[j], a, b, c);
            if (blocked) continue;
            // A sliver is left out, but its corner is still removed so the loop moves on.
            if (std::abs(cross(b - a, c - a)) * 0.5f >= kMinArea) triangles.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) break;  // not a simple polygon: keep what was clipped
    }
    if (rest.size() == 3 && std::abs(signed_area(rest)) >= kMinArea) triangles.push_back(rest);
    return triangles;
}

}  // namespace engine
