/*
 * Produces one waveform sample per call and advances the stored phase, smoothing saw and square
 * jumps over one sample either side.
 */
#include "tools/synth/oscillator.hpp"

#include <cmath>
#include <numbers>

#include "tools/synth/random.hpp"

namespace synth {

namespace {

// Correction around a unit step at phase 0, for a phase increment `dt`.
double poly_blep(double t, double dt) {
    // Just after the step the correction runs from -1 to 0, just before it from 0 to 1, so the two
    // sides meet midway.
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

double Oscillator::next(double frequency_hz, double phase_offset, double duty, Random& random) {
    const double dt = std::fabs(frequency_hz) / sample_rate_;
    const double t = wrap(phase_ + phase_offset);
    // The offset is left out of the stored phase, so modulation does not build up as pitch drift.
    phase_ = wrap(phase_ + frequency_hz / sample_rate_);
    switch (waveform_) {
        case Waveform::sine:
            return std::sin(2.0 * std::numbers::pi * t);
        case Waveform::saw:
            return 2.0 * t - 1.0 - poly_blep(t, dt);
        case Waveform::square: {
            // Centred so narrow pulses carry no DC offset.
            const double high = t < duty ? 1.0 : -1.0;
            // The second correction shifts the phase so the falling edge at duty lands on 0. With
            // duty 0.25 the levels are 1.5 and -0.5, which average to zero.
            return high - (2.0 * duty - 1.0) + poly_blep(t, dt) - poly_blep(wrap(t - duty + 1.0), dt);
        }
        case Waveform::triangle:
            return 1.0 - 4.0 * std::fabs(t - 0.5);
        case Waveform::noise:
            return random.noise();
    }
    return 0.0;
}

}  // namespace synth
