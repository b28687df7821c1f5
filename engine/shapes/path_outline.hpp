#pragma once
// The drawn outline of a point list: sharp corners stay, rounded corners become arcs, and spans that
// touch a smooth point (or a point with handles) become Hermite curves of `steps` pieces.
// The outline starts at the first point; a closed one does not repeat it at the end.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/shapes/path_point.hpp"

namespace engine {

struct Outline {
    std::vector<Vec2> points;
    // For each outline point, the index of the path point whose span (to the next path point) it lies on.
    std::vector<int> source;
};

Outline build_outline(const std::vector<PathPoint>& points, bool closed, int steps);
// Length of a polyline (closed: with the span from the last point back to the first).
float polyline_length(const std::vector<Vec2>& line, bool closed);

}  // namespace engine
