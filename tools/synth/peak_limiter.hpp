#pragma once
// Brick-wall limiter with look-ahead: lowers the few loudest peaks (drum
// hits on top of chords) so the whole mix can be normalised louder. The gain
// dips ahead of a peak and recovers over `release` seconds; it never lets a
// sample above the threshold and needs no clipping.

#include "tools/synth/audio_buffer.hpp"

namespace synth {

struct LimiterDesc {
    double reduction_db = 0.0;  // the loudest peak comes down by this much; 0 = off
    double lookahead = 0.003;   // seconds
    double release = 0.12;      // seconds
};

// With Placement::wrap the buffer is a loop: the gain reaching past the end
// continues at the start, so the seam is treated like any other moment.
void limit_peaks(AudioBuffer& buffer, const LimiterDesc& desc, Placement placement);

}  // namespace synth
