#pragma once
// Clipping of convex polygons that carry texture coordinates, for sprite masks: the part of a sprite
// inside a convex mask outline, or the convex pieces outside it. Outlines are counter-clockwise.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct ClipVertex {
    Vec2 position;
    Vec2 uv;
};
using ClipPolygon = std::vector<ClipVertex>;

// The part of a convex polygon to the left of the directed line a -> b.
ClipPolygon clip_to_left_of(const ClipPolygon& polygon, Vec2 a, Vec2 b);
// polygon ∩ convex.
ClipPolygon clip_inside(const ClipPolygon& polygon, const std::vector<Vec2>& convex);
// polygon − convex, as convex pieces that do not overlap.
std::vector<ClipPolygon> clip_outside(const ClipPolygon& polygon, const std::vector<Vec2>& convex);
// Counter-clockwise convex hull (collinear points dropped).
std::vector<Vec2> convex_hull(std::vector<Vec2> points);

}  // namespace engine
