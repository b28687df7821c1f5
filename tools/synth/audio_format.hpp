#pragma once

namespace synth {

// Every clip the synthesizer writes uses this rate.
constexpr double sample_rate = 44100.0;

}  // namespace synth
