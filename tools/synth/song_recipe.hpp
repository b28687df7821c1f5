#pragma once
// A looping piece of music: a chord progression, instruments built from
// layers, and tracks that play them in steps of a fixed grid.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/synth/audio_buffer.hpp"
#include "tools/synth/layer_desc.hpp"
#include "tools/synth/peak_limiter.hpp"
#include "tools/synth/reverb.hpp"

namespace synth {

struct InstrumentDesc {
    std::vector<LayerDesc> layers;
};

enum class TrackMode {
    melody,       // tokens are notes: "E5"
    chord_tones,  // tokens pick notes of the bar's chord: "1".."5" (root, third, fifth, ...), "^"/"_" shift
                  // an octave, "c" plays the whole chord voiced close around `center`
    hits,         // drums: "X" accent, "x" normal, "o" ghost; the instrument gives its own pitch
};

struct TrackDesc {
    std::string instrument;
    TrackMode mode = TrackMode::melody;
    std::string pattern;     // "." rest, "-" holds the previous note one more step
    int steps_per_beat = 0;  // the track's own coarser grid (dividing the song's); 0 = the song's
    double gain = 1.0;
    double pan = 0.0;
    double reverb = 0.0;  // send level to the room
    int octave = 3;       // chord_tones: octave of the root for "1".."5"
    int center = 64;      // chord_tones: MIDI note the "c" voicing gathers around
    double legato = 0.9;  // fraction of a note's steps its gate stays open
    int transpose = 0;    // semitones
};

struct SongRecipe {
    double tempo = 120.0;  // beats per minute
    int beats_per_bar = 4;
    int steps_per_beat = 4;
    double swing = 0.0;              // fraction of a step by which every odd step is late
    double humanize_timing = 0.0;    // seconds, either way
    double humanize_velocity = 0.0;  // each note's level is scaled by 1 - this * uniform
    std::string chords;              // one bar per "|"; several chords in a bar share it evenly
    std::map<std::string, std::string> phrases;
    std::map<std::string, InstrumentDesc> instruments;
    std::vector<TrackDesc> tracks;
    ReverbDesc reverb;
    LimiterDesc limiter;
    double peak_db = -1.0;
    std::string role;
    std::uint64_t seed = 1;
};

}  // namespace synth
