/*
 * Reads a breakpoint curve at a given time by interpolating between its two neighbouring points.
 */
#include "tools/synth/curve.hpp"

#include <algorithm>

namespace synth {

double Curve::at(double seconds) const {
    if (points_.empty()) return 0.0;
    if (seconds <= points_.front().first) return points_.front().second;
    if (seconds >= points_.back().first) return points_.back().second;
    // The returns above guarantee a point on both sides. For points (0, 0) and (2, 10), time 0.5
    // gives f = 0.25 and the value 2.5.
    const auto after =
        std::upper_bound(points_.begin(), points_.end(), seconds,
                         [](double t, const std::pair<double, double>& p) { return t < p.first; });
    const auto before = after - 1;
    const double span = after->first - before->first;
    const double f = span > 0.0 ? (seconds - before->first) / span : 1.0;
    return before->second + (after->second - before->second) * f;
}

}  // namespace synth
