/*
 * Evaluates a smooth path through the route's inner entries. The constructor samples the curve
 * into a table of running lengths, which curve_parameter() searches to turn progress into a
 * segment and a local position. point() and direction() both go through it, so place and heading
 * always agree.
 */
#include "engine/tween/spline.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 64;

Vec3 scaled_sum(Vec3 a, float ka, Vec3 b, float kb, Vec3 c, float kc, Vec3 d, float kd) {
    return a * ka + b * kb + c * kc + d * kd;
}

}  // namespace

Spline::Spline(std::vector<Vec3> route, Spacing spacing) : route_(std::move(route)), spacing_(spacing) {
    if (route_.size() < 4)
        throw std::invalid_argument("a spline route needs at least four entries (two of them end controls)");
    int samples = segment_count() * kSamplesPerSegment;
    cumulative_.reserve(samples + 1);
    // Entry i is the summed straight-line length up to sample i, so entry 0 must be 0 for the
    // search to find a sample at or before any distance.
    cumulative_.push_back(0);
    Vec3 previous = at(0);
    for (int i = 1; i <= samples; ++i) {
        Vec3 next = at(static_cast<float>(i) / kSamplesPerSegment);
        cumulative_.push_back(cumulative_.back() + (next - previous).length());
        previous = next;
    }
}

float Spline::curve_parameter(float progress) const {
    progress = clamp01(progress);
    // Here every segment takes an equal share of progress, whatever its length. A path of no
    // length also comes this way, as it has no distances to search.
    if (spacing_ == Spacing::by_segment || length() <= 0) return progress * segment_count();
    float distance = progress * length();
    auto upper = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    if (upper == cumulative_.end()) return static_cast<float>(segment_count());
    auto sample = static_cast<int>(upper - cumulative_.begin()) - 1;
    float span = cumulative_[sample + 1] - cumulative_[sample];
    // With lengths 0, 1, 3 and distance 2, sample is 1 and within is (2 - 1) / 2 = 0.5, giving
    // parameter 1.5 / 64.
    float within = span > 0 ? (distance - cumulative_[sample]) / span : 0;
    return (static_cast<float>(sample) + within) / kSamplesPerSegment;
}

// Uniform Catmull-Rom on segment s (between route entries s+1 and s+2) at local u.
Vec3 Spline::at(float parameter) const {
    // At the very end the parameter equals the segment count; the clamp keeps the last segment
    // with u = 1, which lands on p2.
    int s = std::clamp(static_cast<int>(parameter), 0, segment_count() - 1);
    float u = parameter - static_cast<float>(s);
    const Vec3 &p0 = route_[s], &p1 = route_[s + 1], &p2 = route_[s + 2], &p3 = route_[s + 3];
    float u2 = u * u, u3 = u2 * u;
    return scaled_sum(p0, 0.5f * (-u3 + 2 * u2 - u), p1, 0.5f * (3 * u3 - 5 * u2 + 2), p2,
                      0.5f * (-3 * u3 + 4 * u2 + u), p3, 0.5f * (u3 - u2));
}

Vec3 Spline::derivative(float parameter) const {
    int s = std::clamp(static_cast<int>(parameter), 0, segment_count() - 1);
    float u = parameter - static_cast<float>(s);
    const Vec3 &p0 = route_[s], &p1 = route_[s + 1], &p2 = route_[s + 2], &p3 = route_[s + 3];
    float u2 = u * u;
    // At u = 0 this is (p2 - p0) / 2 and at u = 1 (p3 - p1) / 2, so neighbouring segments share a
    // tangent where they join.
    return scaled_sum(p0, 0.5f * (-3 * u2 + 4 * u - 1), p1, 0.5f * (9 * u2 - 10 * u), p2,
                      0.5f * (-9 * u2 + 8 * u + 1), p3, 0.5f * (3 * u2 - 2 * u));
}

Vec3 Spline::point(float progress) const {
    return at(curve_parameter(progress));
}

Vec3 Spline::direction(float progress) const {
    Vec3 d = derivative(curve_parameter(progress));
    float l = d.length();
    // Near-zero tangents, as from coinciding entries, give a zero vector instead of a huge or
    // invalid one.
    return l > 1e-9f ? d * (1 / l) : Vec3{};
}

}  // namespace engine
