#pragma once
// Description of one synthesized voice: an oscillator with pitch bend,
// vibrato, FM and unison, shaped by an envelope, filters and formants.
// Sound effects are sums of layers; instruments are layers played at notes.

#include <vector>

#include "tools/synth/biquad.hpp"
#include "tools/synth/curve.hpp"
#include "tools/synth/envelope.hpp"
#include "tools/synth/oscillator.hpp"

namespace synth {

struct FilterDesc {
    BiquadType type = BiquadType::lowpass;
    Curve cutoff{1000.0};  // Hz over the layer's time
    double q = 0.707;
};

// One vocal-tract resonance: a band-pass at `frequency` Hz summed with the others.
struct FormantDesc {
    double frequency = 700.0;
    double q = 5.0;
    double gain = 1.0;
};

// Copies of a layer at random times within `spread` seconds (claps, crackles, drops).
struct ScatterDesc {
    int count = 1;
    double spread = 0.0;
    double gain_jitter = 0.0;   // each copy's gain is scaled by 1 - jitter * uniform
    double pitch_jitter = 0.0;  // semitones, either way
    double pan_jitter = 0.0;
};

struct LayerDesc {
    Waveform waveform = Waveform::sine;
    double duty = 0.5;       // square waves: fraction of the cycle spent high
    double frequency = 0.0;  // Hz; 0 plays the note's frequency times `ratio`
    double ratio = 1.0;
    double phase = 0.0;          // starting phase in cycles (unison copies start at random phases)
    Curve bend{0.0};             // pitch offset in semitones over time
    double vibrato_rate = 0.0;   // Hz
    double vibrato_depth = 0.0;  // semitones
    double vibrato_delay = 0.0;  // seconds before the vibrato has fully faded in
    double fm_ratio = 0.0;       // modulator frequency / carrier frequency; 0 = no FM
    Curve fm_index{0.0};         // modulation index (radians of phase deviation)
    int unison = 1;              // detuned copies of the oscillator
    double detune = 0.0;         // cents between the outermost copies
    double noise = 0.0;          // white noise added to the oscillator
    EnvelopeDesc envelope;
    Curve amp{1.0};                     // extra level over time, multiplies the envelope
    double tremolo_rate = 0.0;          // Hz
    double tremolo_depth = 0.0;         // 0..1
    std::vector<FilterDesc> filters;    // in series
    std::vector<FormantDesc> formants;  // in parallel, after the filters
    double drive = 0.0;                 // tanh saturation amount; 0 = clean
    double gain = 1.0;
    double pan = 0.0;       // -1 left .. 1 right (stereo output only)
    double start = 0.0;     // seconds (sound effects only)
    double duration = 0.1;  // gate in seconds (sound effects only)
    ScatterDesc scatter;    // sound effects only
};

// How a layer is played: the note (0 Hz when the layer gives its own
// frequency), how long the gate stays open, and extra loudness and pitch.
struct NotePlay {
    double frequency = 0.0;
    double gate = 0.1;
    double velocity = 1.0;
    double pitch_shift = 0.0;  // semitones
};

}  // namespace synth
