#include "tools/synth/peak_limiter.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "tools/synth/audio_format.hpp"

namespace synth {

namespace {

// Index i + offset inside a buffer of n frames: wrapped round for loops,
// clamped to the ends otherwise.
std::size_t frame_at(std::ptrdiff_t i, std::ptrdiff_t n, Placement placement) {
    if (placement == Placement::wrap) return static_cast<std::size_t>(((i % n) + n) % n);
    return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, n - 1));
}

// Smallest value of `v` within `radius` frames either side of every frame (a sliding-window minimum).
std::vector<double> window_min(const std::vector<double>& v, std::ptrdiff_t radius, Placement placement) {
    const auto n = static_cast<std::ptrdiff_t>(v.size());
    std::vector<double> out(v.size());
    std::deque<std::ptrdiff_t> candidates;  // positions with increasing values
    for (std::ptrdiff_t j = -radius; j < n + radius; ++j) {
        const double value = v[frame_at(j, n, placement)];
        while (!candidates.empty() && v[frame_at(candidates.back(), n, placement)] >= value)
            candidates.pop_back();
        candidates.push_back(j);
        const std::ptrdiff_t centre = j - radius;
        if (centre < 0) continue;
        while (candidates.front() < centre - radius) candidates.pop_front();
        out[static_cast<std::size_t>(centre)] = v[frame_at(candidates.front(), n, placement)];
    }
    return out;
}

// Mean of `v` within `radius` frames either side of every frame.
std::vector<double> window_mean(const std::vector<double>& v, std::ptrdiff_t radius, Placement placement) {
    const auto n = static_cast<std::ptrdiff_t>(v.size());
    std::vector<double> out(v.size());
    double sum = 0.0;
    for (std::ptrdiff_t j = -radius; j <= radius; ++j) sum += v[frame_at(j, n, placement)];
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        out[static_cast<std::size_t>(i)] = sum / static_cast<double>(2 * radius + 1);
        sum += v[frame_at(i + radius + 1, n, placement)] - v[frame_at(i - radius, n, placement)];
    }
    return out;
}

}  // namespace

void limit_peaks(AudioBuffer& buffer, const LimiterDesc& desc, Placement placement) {
    if (desc.reduction_db <= 0.0 || buffer.frames() == 0) return;
    const double threshold = buffer.peak() * std::pow(10.0, -desc.reduction_db / 20.0);
    const std::size_t n = buffer.frames();

    std::vector<double> needed(n, 1.0);
    for (int c = 0; c < buffer.channels(); ++c)
        for (std::size_t i = 0; i < n; ++i) {
            const double a = std::fabs(buffer.channel(c)[i]);
            if (a > threshold) needed[i] = std::min(needed[i], threshold / a);
        }

    // A mean over half the window of minimums over the whole window stays
    // at or below every frame's own need, while ramping smoothly into each peak.
    const auto radius = static_cast<std::ptrdiff_t>(desc.lookahead * sample_rate);
    std::vector<double> gain = window_mean(window_min(needed, radius, placement), radius / 2, placement);

    const double recover = 1.0 - std::exp(-1.0 / (desc.release * sample_rate));
    double g = 1.0;
    const int passes = placement == Placement::wrap ? 2 : 1;  // the first pass lets a loop's release settle
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            g = std::min(gain[i], g + (1.0 - g) * recover);
            if (pass == passes - 1) gain[i] = g;
        }

    for (int c = 0; c < buffer.channels(); ++c)
        for (std::size_t i = 0; i < n; ++i)
            buffer.channel(c)[i] = static_cast<float>(buffer.channel(c)[i] * gain[i]);
}

}  // namespace synth
