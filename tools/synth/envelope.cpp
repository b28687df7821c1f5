#include "tools/synth/envelope.hpp"

#include <cmath>

namespace synth {

namespace {
// exp(-6.9) is -60 dB: the times in the description are times to near silence.
constexpr double sixty_db = 6.9;
}  // namespace

double Envelope::gated_level(double seconds) const {
    if (seconds < desc_.attack) return seconds / desc_.attack;
    const double since_peak = seconds - desc_.attack;
    const double fall = desc_.decay > 0.0 ? std::exp(-sixty_db * since_peak / desc_.decay) : 0.0;
    return desc_.sustain + (1.0 - desc_.sustain) * fall;
}

double Envelope::level(double seconds, double gate) const {
    if (seconds < 0.0) return 0.0;
    if (seconds < gate) return gated_level(seconds);
    const double since_release = seconds - gate;
    if (since_release >= desc_.release) return 0.0;
    return gated_level(gate) * std::exp(-sixty_db * since_release / desc_.release);
}

}  // namespace synth
