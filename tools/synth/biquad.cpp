/*
 * Turns a filter type, cutoff and resonance into five coefficients, then filters one sample per
 * call with two values of memory. Setting new coefficients leaves that memory alone, so the cutoff
 * can move in mid-signal. Until they are first set, samples pass through unchanged.
 */
#include "tools/synth/biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void Biquad::set(double cutoff_hz, double q) {
    const double f = std::clamp(cutoff_hz, 10.0, sample_rate_ * 0.45);
    const double w = 2.0 * std::numbers::pi * f / sample_rate_;
    const double cos_w = std::cos(w);
    // The floor on q prevents a division by zero.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (type_) {
        case BiquadType::lowpass:
            b0 = (1.0 - cos_w) / 2.0;
            b1 = 1.0 - cos_w;
            b2 = b0;
            break;
        case BiquadType::highpass:
            b0 = (1.0 + cos_w) / 2.0;
            b1 = -(1.0 + cos_w);
            b2 = b0;
            break;
        case BiquadType::bandpass:
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        case BiquadType::notch:
            b0 = 1.0;
            b1 = -2.0 * cos_w;
            b2 = 1.0;
            break;
    }
    // Dividing by a0 here spares process() a division per sample.
    const double a0 = 1.0 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cos_w / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::process(double x) {
    const double y = b0_ * x + z1_;
    // Needs the previous z2_, so it must run before z2_ is updated.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace synth
