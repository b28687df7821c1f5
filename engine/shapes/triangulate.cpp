/*
 * Cuts one corner at a time off a ring of indices until three remain, and writes a triangle for
 * each corner that turns left. The ring holds positions in the caller's polygon, so the results
 * refer to the original order even when it is walked backwards.
 */
#include "engine/shapes/triangulate.hpp"

namespace engine {
namespace {

// Needs a, b, c counter-clockwise. Points on the border count as inside.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

}  // namespace

float signed_area_twice(const std::vector<Vec2>& polygon) {
    float sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        sum += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return sum;
}

std::vector<int> triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> out;
    int n = int(polygon.size());
    if (n < 3) return out;
    // Work counter-clockwise; ears are convex corners with no other corner inside.
    std::vector<int> ring(n);
    bool ccw = signed_area_twice(polygon) >= 0;
    // A clockwise polygon of four corners is walked as 3, 2, 1, 0.
    for (int i = 0; i < n; ++i) ring[i] = ccw ? i : n - 1 - i;
    auto at = [&](int k) { return polygon[ring[k]]; };
    int guard = 0;
    while (ring.size() > 3 && guard < 4 * n * n) {
        int m = int(ring.size());
        int ear = -1;
        int convex_fallback = -1;
        for (int k = 0; k < m && ear < 0; ++k) {
            Vec2 a = at((k + m - 1) % m), b = at(k), c = at((k + 1) % m);
            float turn = cross(b - a, c - b);
            if (turn <= 0) {
                // Collinear corners are cut away at once: they add no area.
                if (turn == 0) ear = k;
                continue;
            }
            if (convex_fallback < 0) convex_fallback = k;
            bool blocked = false;
            for (int j = 0; j < m && !blocked; ++j) {
                if (j == k || j == (k + 1) % m || j == (k + m - 1) % m) continue;
                Vec2 p = at(j);
                // A repeated point at one of the ear's corners would lie on its border and block
                // it.
                if (p == a || p == b || p == c) continue;
                blocked = inside_triangle(p, a, b, c);
            }
            if (!blocked) ear = k;
        }
        // With no clear ear, as can happen when the outline crosses itself, a convex corner is cut
        // anyway so that the ring still shrinks.
        if (ear < 0) ear = convex_fallback >= 0 ? convex_fallback : 0;
        int m1 = int(ring.size());
        Vec2 a = at((ear + m1 - 1) % m1), b = at(ear), c = at((ear + 1) % m1);
        if (cross(b - a, c - b) > 0)
            out.insert(out.end(), {ring[(ear + m1 - 1) % m1], ring[ear], ring[(ear + 1) % m1]});
        ring.erase(ring.begin() + ear);
        ++guard;
    }
    if (ring.size() == 3 && cross(at(1) - at(0), at(2) - at(1)) > 0)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace engine
