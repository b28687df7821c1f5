/*
 * Turns path points into a polyline in two passes. round_corners() first swaps rounded corners for
 * short runs of sharp points, then build_outline() walks the spans and fills those with a curved
 * end with Hermite samples. Each point carries the index of its input point through both passes,
 * because the first pass changes the numbering. Each span emits its start but not its end, which
 * keeps shared points from appearing twice.
 */
#include "engine/shapes/path_outline.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Replaces each rounded corner by sharp points along an arc tangent to both of its legs.
struct Sourced {
    PathPoint point;
    // Index into the caller's point list, not into the rounded one.
    int source;
};

std::vector<Sourced> round_corners(const std::vector<PathPoint>& points, bool closed, int steps) {
    std::vector<Sourced> out;
    int n = int(points.size());
    for (int i = 0; i < n; ++i) {
        const PathPoint& p = points[i];
        bool has_neighbours = closed || (i > 0 && i < n - 1);
        // The ends of an open path have only one leg, so they are kept as they are; a rounded
        // point left in place is then drawn as a sharp corner.
        if (p.control.type != ControlType::rounded || p.kind != PointKind::sharp || !has_neighbours ||
            n < 3) {
            out.push_back({p, i});
            continue;
        }
        Vec2 prev = points[(i + n - 1) % n].position, next = points[(i + 1) % n].position;
        Vec2 u1 = (prev - p.position), u2 = (next - p.position);
        float len1 = u1.length(), len2 = u2.length();
        u1 = u1.normalized();
        u2 = u2.normalized();
        float angle = std::acos(std::clamp(dot(u1, u2), -1.0f, 1.0f));
        // No usable arc exists for a zero-length leg, a leg folded back on the other, or a
        // straight line; the divisions and the bisector below would break down there.
        if (len1 < 1e-6f || len2 < 1e-6f || angle < 1e-3f || angle > kPi - 1e-3f || p.control.radius <= 0) {
            out.push_back({p, i});
            continue;
        }
        // d is the distance from the corner to each tangent point, capped at half a leg so that
        // arcs at neighbouring corners cannot overlap. For a right angle with legs of 4 and radius
        // 3, d = min(3, 2, 2) = 2, and the radius r shrinks to 2 to match.
        float d = std::min({p.control.radius / std::tan(angle / 2), 0.5f * len1, 0.5f * len2});
        float r = d * std::tan(angle / 2);
        Vec2 centre = p.position + (u1 + u2).normalized() * (r / std::sin(angle / 2));
        Vec2 t1 = p.position + u1 * d, t2 = p.position + u2 * d;
        float a1 = std::atan2(t1.y - centre.y, t1.x - centre.x);
        float a2 = std::atan2(t2.y - centre.y, t2.x - centre.x);
        // The wrap to between -pi and pi makes the arc take the short way round, even where atan2
        // jumps from pi to -pi.
        float sweep = a2 - a1;
        while (sweep > kPi) sweep -= 2 * kPi;
        while (sweep < -kPi) sweep += 2 * kPi;
        // Yields steps + 1 points, both tangent points included. With 4 steps, s = 0 and 1 count
        // to the previous point's span and s = 2 to 4 to this one's.
        for (int s = 0; s <= steps; ++s) {
            float a = a1 + sweep * float(s) / float(steps);
            PathPoint arc = p;
            arc.control.type = ControlType::automatic;
            arc.position = centre + Vec2{std::cos(a), std::sin(a)} * r;
            // The first half of the arc still belongs to the span arriving at the corner.
            out.push_back({arc, s * 2 < steps ? (i + n - 1) % n : i});
        }
    }
    return out;
}

bool curved(const PathPoint& p) {
    return p.kind == PointKind::smooth || p.control.type == ControlType::handles;
}

}  // namespace

Outline build_outline(const std::vector<PathPoint>& input, bool closed, int steps) {
    // Must come before round_corners(), which divides by steps as well.
    steps = std::max(1, steps);
    std::vector<Sourced> sourced = round_corners(input, closed, steps);
    int n = int(sourced.size());
    Outline result;
    if (n == 0) return result;
    std::vector<PathPoint> points;
    for (const auto& s : sourced) points.push_back(s.point);
    auto pos = [&](int i) {
        // The double modulo handles index -1: with n = 5 it gives 4. Open paths clamp instead, so
        // a smooth end point takes its tangent from its single neighbour.
        if (closed) return points[((i % n) + n) % n].position;
        return points[std::clamp(i, 0, n - 1)].position;
    };
    auto emit = [&](Vec2 p, int i) {
        result.points.push_back(p);
        result.source.push_back(sourced[i].source);
    };
    int spans = closed ? n : n - 1;
    for (int i = 0; i < spans; ++i) {
        const PathPoint& a = points[i];
        const PathPoint& b = points[(i + 1) % n];
        emit(a.position, i);
        if (!curved(a) && !curved(b)) continue;
        Vec2 chord = b.position - a.position;
        // A sharp end without handles keeps the chord as its tangent, so it leaves straight
        // towards the other end. Handles are multiplied by 3 because a cubic Bezier's end tangent
        // is three times its control offset; the previous handle points backwards, hence its minus
        // sign.
        Vec2 m0 = chord, m1 = chord;
        if (a.control.type == ControlType::handles)
            m0 = a.control.next * 3.0f;
        else if (a.kind == PointKind::smooth)
            m0 = (pos(i + 1) - pos(i - 1)) * 0.5f;
        if (b.control.type == ControlType::handles)
            m1 = b.control.previous * -3.0f;
        else if (b.kind == PointKind::smooth)
            m1 = (pos(i + 2) - pos(i)) * 0.5f;
        // Only inner samples, since the next span or the final emit adds the end point. At t = 0.5
        // the weights are 0.5, 0.125, 0.5 and -0.125, the midpoint plus an eighth of m0 - m1.
        for (int s = 1; s < steps; ++s) {
            float t = float(s) / float(steps), t2 = t * t, t3 = t2 * t;
            float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
            emit(a.position * h00 + m0 * h10 + b.position * h01 + m1 * h11, i);
        }
    }
    // The last point of an open path starts no span, so the loop has not emitted it.
    if (!closed) emit(points[n - 1].position, n - 1);
    return result;
}

float polyline_length(const std::vector<Vec2>& line, bool closed) {
    float sum = 0;
    for (std::size_t i = 1; i < line.size(); ++i) sum += distance(line[i - 1], line[i]);
    // With two points the way back would retrace the same span, so it is not counted. A closed
    // unit square gives 4, an open one 3.
    if (closed && line.size() > 2) sum += distance(line.back(), line.front());
    return sum;
}

}  // namespace engine
