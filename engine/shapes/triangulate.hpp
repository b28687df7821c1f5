#pragma once
// Triangulation of a simple polygon (convex or concave, either winding) by ear clipping.
// Returns indices into the polygon, three per triangle, each triangle counter-clockwise.
// Repeated and collinear points are tolerated; a self-crossing outline still yields triangles, but
// they need not cover it exactly.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

std::vector<int> triangulate(const std::vector<Vec2>& polygon);
// Twice the signed area: positive for a counter-clockwise outline.
float signed_area_twice(const std::vector<Vec2>& polygon);

}  // namespace engine
