#pragma once
// The text notation of the music recipes.
//   Notes:   "C4", "F#5", "Bb3" (octave 4 holds middle C; MIDI numbers out).
//   Chords:  root, optional quality and slash bass: "C", "Am", "G7", "Fmaj7",
//            "Dm7", "Csus4", "Gsus2", "Cadd9", "C6", "Bdim", "Caug", "C/E".
//   Bars:    tokens separated by spaces, bars by "|": one token per step.
//   Phrases: "$name" stands for the text of the phrase `name` (phrases may use phrases).

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

struct Chord {
    int root = 0;                // pitch class, 0 = C
    int bass = 0;                // pitch class of the lowest note (the root unless slashed)
    std::vector<int> intervals;  // semitones above the root, starting with 0
};

// Throws std::runtime_error naming the token when it is no note.
int parse_note(std::string_view token);
Chord parse_chord(std::string_view token);
double midi_to_hz(double midi);

// Replaces every "$name" token; throws on unknown names and on phrases that contain themselves.
std::string expand_phrases(const std::string& text, const std::map<std::string, std::string>& phrases);
// Splits "a b | c d" into bars of tokens.
std::vector<std::vector<std::string>> split_bars(const std::string& text);

}  // namespace synth
