#pragma once
// One point of a terrain or path outline, in its object's local units.
//   kind     sharp: a corner; smooth: the outline passes through it on a curve.
//   data     per-point look: edge width factor, the face its following segment counts as, and cuts
//            that leave the edge strip out on the segment before or after the point.
//   control  how the curve meets the point: automatic (a smooth curve from the neighbours), handles
//            (Bezier handles next and previous, relative to the point) or rounded (a sharp corner
//            rounded with an arc of the radius).
// In data a point is [x, y] (sharp, defaults) or
//   {"position": [x, y], "kind": "smooth", "scale": 1, "direction": "top", "cut_before": false,
//    "cut_after": false, "control": "handles", "radius": 0.5, "next": [0.5, 0], "previous": [-0.5, 0]}.
#include "engine/core/field_codec.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class PointKind { sharp, smooth };
enum class EdgeFace { automatic, top, side, bottom, none };
enum class ControlType { automatic, handles, rounded };

struct PathPointData {
    float scale = 1;
    EdgeFace direction = EdgeFace::automatic;
    bool cut_before = false;
    bool cut_after = false;
    bool operator==(const PathPointData&) const = default;
};

struct PathControl {
    ControlType type = ControlType::automatic;
    float radius = 0.5f;
    Vec2 next;
    Vec2 previous;
    bool operator==(const PathControl&) const = default;
};

struct PathPoint {
    Vec2 position;
    PointKind kind = PointKind::sharp;
    PathPointData data;
    PathControl control;
};

template <>
struct FieldCodec<PathPoint> {
    static constexpr const char* kind = "path point";
    static void read(PathPoint& v, const Json& j, FieldContext&);
    static void write(const PathPoint& v, Json& out);
};

}  // namespace engine
