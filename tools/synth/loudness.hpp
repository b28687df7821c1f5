#pragma once
// Loudness as a listener hears it, and clips mastered to a loudness by their role.
//
// The meter K-weights the signal (a +4 dB shelf above about 1.5 kHz and a high-pass at 38 Hz, the
// broadcast loudness curve) and reports the loudest window's mean square in dB, calibrated so a
// full-scale 997 Hz sine reads -3.01. Short windows suit one-shots: a 30 ms click and a 2 s voice are
// compared by their loudest moment, not by the silence around them.

#include <string>

#include "tools/synth/audio_buffer.hpp"

namespace synth {

struct LoudnessMeter {
    double window_seconds = 0.05;
    bool k_weighted = true;

    // dB of the loudest window (the whole clip when shorter); silence reads -200.
    double loudest_window_db(const AudioBuffer& clip) const;
};

// The loudness a clip of that role is mastered to ("interface", "pickup", "impact", "ambience",
// "voice", "music"); throws naming the role when it is not one of them.
double role_loudness_db(const std::string& role);

// Scales the clip so the meter reads `target_db`, bringing peaks that would pass `ceiling_db` down
// with the look-ahead limiter rather than clipping (a loop's limiter wraps around its seam).
void master_to_loudness(AudioBuffer& clip, double target_db, double ceiling_db, Placement placement);

// A recipe's last step: with a role, mastered to the role's loudness under the ceiling `peak_db`;
// without one, normalised so the peak sits at `peak_db`.
void set_level(AudioBuffer& clip, const std::string& role, double peak_db, Placement placement);

}  // namespace synth
