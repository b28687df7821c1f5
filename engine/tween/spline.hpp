#pragma once
// A Catmull-Rom spline through a route of points. The first and last entries are end controls that
// only shape the ends: the curve runs from the second entry to the last-but-one and passes through
// every entry in between. Repeating the end points ("p0, p0, p1, ..., pn, pn") gives ends that
// arrive straight. Progress 0..1 along the curve is spaced by arc length by default, so a linear tween
// moves at constant speed; by_segment gives every segment the same share instead.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Spline {
  public:
    enum class Spacing { by_length, by_segment };

    // Throws std::invalid_argument for fewer than four entries.
    explicit Spline(std::vector<Vec3> route, Spacing spacing = Spacing::by_length);

    // Progress is clamped to 0..1.
    Vec3 point(float progress) const;
    // Unit direction of travel at that progress (zero where the curve stands still).
    Vec3 direction(float progress) const;
    // Length of the curve from the second entry to the last-but-one.
    float length() const { return cumulative_.back(); }

  private:
    int segment_count() const { return static_cast<int>(route_.size()) - 3; }
    // Position along the segments: the integer part picks a segment, the fraction runs through it.
    float curve_parameter(float progress) const;
    Vec3 at(float parameter) const;
    Vec3 derivative(float parameter) const;

    std::vector<Vec3> route_;
    Spacing spacing_;
    // Arc length at each of kSamplesPerSegment evenly spaced parameters per segment.
    std::vector<float> cumulative_;
};

}  // namespace engine
