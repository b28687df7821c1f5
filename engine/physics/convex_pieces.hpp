#pragma once
// Splits a simple polygon into pieces Box2D accepts: convex, counter-clockwise, at most eight corners.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// A convex polygon of up to eight corners comes back whole; anything else as triangles (ear
// clipping). Degenerate input (fewer than three corners, no area) gives nothing.
std::vector<std::vector<Vec2>> convex_pieces(std::vector<Vec2> polygon);

}  // namespace engine
