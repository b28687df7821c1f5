#include "tools/synth/loudness.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "tools/synth/audio_format.hpp"
#include "tools/synth/peak_limiter.hpp"

namespace synth {
namespace {

// One second-order section of the loudness curve, direct form I.
struct Section {
    double b0, b1, b2, a1, a2;

    void apply(std::vector<double>& x) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& s : x) {
            const double y = b0 * s + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = s;
            y2 = y1;
            y1 = y;
            s = y;
        }
    }
};

// The two stages of the K curve, derived for any sample rate from their analogue prototypes.
Section high_shelf() {
    const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / sample_rate);
    const double vh = std::pow(10.0, gain_db / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Section low_cut() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / sample_rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The weighting's gain at 997 Hz, taken off so a sine reads its plain mean-square level.
constexpr double k_offset_db = -0.691;

double gain_of(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace

double LoudnessMeter::loudest_window_db(const AudioBuffer& clip) const {
    const std::size_t frames = clip.frames();
    if (frames == 0) return -200.0;
    // Mean square over the channels, frame by frame, as prefix sums.
    std::vector<double> power(frames, 0.0);
    static const Section shelf = high_shelf(), cut = low_cut();
    for (int c = 0; c < clip.channels(); ++c) {
        std::vector<double> x(clip.channel(c).begin(), clip.channel(c).end());
        if (k_weighted) {
            shelf.apply(x);
            cut.apply(x);
        }
        for (std::size_t i = 0; i < frames; ++i) power[i] += x[i] * x[i] / clip.channels();
    }
    std::vector<double> sum(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i) sum[i + 1] = sum[i] + power[i];
    const std::size_t window = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::lround(window_seconds * sample_rate)), 1, frames);
    double loudest = 0.0;
    for (std::size_t end = window; end <= frames; ++end)
        loudest = std::max(loudest, (sum[end] - sum[end - window]) / static_cast<double>(window));
    if (loudest <= 0.0) return -200.0;
    return 10.0 * std::log10(loudest) + (k_weighted ? k_offset_db : 0.0);
}

double role_loudness_db(const std::string& role) {
    static const std::map<std::string, double> targets = {
        {"interface", -14.0}, {"pickup", -11.0}, {"impact", -11.0},
        {"ambience", -16.0},  {"voice", -10.0},  {"music", -12.0},
    };
    const auto found = targets.find(role);
    if (found == targets.end())
        throw std::runtime_error("role \"" + role +
                                 "\" is none of interface, pickup, impact, ambience, voice, music");
    return found->second;
}

void master_to_loudness(AudioBuffer& clip, double target_db, double ceiling_db, Placement placement) {
    const LoudnessMeter meter;
    // Limiting lowers the loudness a little, so measure and scale again until both hold.
    for (int pass = 0; pass < 8; ++pass) {
        const double now = meter.loudest_window_db(clip);
        if (now <= -200.0) return;
        clip.scale(gain_of(target_db - now));
        const double peak_db = 20.0 * std::log10(clip.peak());
        if (peak_db <= ceiling_db) return;
        // Each pass lets go sooner, so a lone click can come up as far as its neighbours.
        limit_peaks(clip, {peak_db - ceiling_db + 0.05, 0.001, 0.03 / (pass + 1)}, placement);
    }
    const double peak_db = 20.0 * std::log10(clip.peak());
    if (peak_db > ceiling_db) clip.scale(gain_of(ceiling_db - peak_db));
}

void set_level(AudioBuffer& clip, const std::string& role, double peak_db, Placement placement) {
    if (role.empty())
        clip.normalise(peak_db);
    else
        master_to_loudness(clip, role_loudness_db(role), peak_db, placement);
}

}  // namespace synth
