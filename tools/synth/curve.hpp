#pragma once
// A value over time: a constant, or breakpoints (seconds, value) joined by
// straight segments and held flat before the first and after the last point.

#include <utility>
#include <vector>

namespace synth {

class Curve {
  public:
    Curve() = default;
    explicit Curve(double constant) : points_{{0.0, constant}} {}
    // Points must be sorted by time; an empty list reads as 0.
    explicit Curve(std::vector<std::pair<double, double>> points) : points_(std::move(points)) {}

    double at(double seconds) const;
    bool is_constant() const { return points_.size() <= 1; }
    // Time of the last breakpoint (0 for a constant).
    double last_time() const { return points_.empty() ? 0.0 : points_.back().first; }

  private:
    std::vector<std::pair<double, double>> points_;
};

}  // namespace synth
