/*
 * Turns the text notation for notes, chords and phrases into numbers and token lists. Notes and
 * chords share parse_letter: notes keep its raw value, chords fold it into one octave. Phrases
 * have to be expanded before the text is split into bars, because split_bars treats a $name as an
 * ordinary token and would count it as a single step.
 */
#include "tools/synth/music_notation.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace synth {

namespace {

// Deeper phrase nesting than this is taken for a phrase that uses itself.
constexpr int max_phrase_depth = 16;

// Reads a note letter with its sharp or flat ("C", "F#", "Bb") from the front
// of `token`, advancing `pos`: semitones above the letter C, so "Cb" is -1.
int parse_letter(std::string_view token, std::size_t& pos) {
    // Indexed by letter minus A, while the values count from C: A is 9, C is 0.
    static constexpr int naturals[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.empty() || token[0] < 'A' || token[0] > 'G')
        throw std::runtime_error("\"" + std::string(token) + "\" does not start with a note letter A-G");
    int pc = naturals[token[0] - 'A'];
    pos = 1;
    if (pos < token.size() && token[pos] == '#') {
        ++pc;
        ++pos;
    } else if (pos < token.size() && token[pos] == 'b') {
        --pc;
        ++pos;
    }
    return pc;
}

// Folds accidentals back into 0..11: Cb goes from -1 to 11, B# from 12 to 0.
int parse_pitch_class(std::string_view token, std::size_t& pos) {
    return (parse_letter(token, pos) + 12) % 12;
}

// A ninth is written as 14, so it stays above the octave instead of folding down to 2.
std::vector<int> chord_intervals(std::string_view quality, std::string_view token) {
    static const std::map<std::string_view, std::vector<int>> qualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},      {"add9", {0, 4, 7, 14}},  {"dim", {0, 3, 6}},   {"aug", {0, 4, 8}},
        {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}};
    const auto it = qualities.find(quality);
    if (it == qualities.end())
        throw std::runtime_error("unknown chord quality in \"" + std::string(token) + "\"");
    return it->second;
}

void expand_into(std::ostringstream& out, const std::string& text,
                 const std::map<std::string, std::string>& phrases, int depth) {
    // The outermost text is depth 0, so phrases may sit 16 deep; without the limit a phrase that
    // uses itself would recurse until the stack ran out.
    if (depth > max_phrase_depth)
        throw std::runtime_error("phrases nest too deep (does one contain itself?)");
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token.size() > 1 && token[0] == '$') {
            const auto it = phrases.find(token.substr(1));
            if (it == phrases.end()) throw std::runtime_error("unknown phrase \"" + token + "\"");
            expand_into(out, it->second, phrases, depth + 1);
            // A phrase is whole bars: it ends a bar.
            out << " | ";
        } else {
            out << token << ' ';
        }
    }
}

}  // namespace

// The unfolded letter keeps Cb beside its octave's C: Cb4 is 12 * 5 - 1 = 59, one below C4 at 60,
// where a folded 11 would give 71.
int parse_note(std::string_view token) {
    std::size_t pos = 0;
    const int above_c = parse_letter(token, pos);
    const std::string octave(token.substr(pos));
    // stoi stops quietly at the first character it cannot use, so without this check C4x would
    // pass as C4.
    if (octave.empty() || octave.find_first_not_of("-0123456789") != std::string::npos)
        throw std::runtime_error("\"" + std::string(token) + "\" is no note (expected e.g. C4, F#5, Bb3)");
    return 12 * (std::stoi(octave) + 1) + above_c;
}

Chord parse_chord(std::string_view token) {
    Chord chord;
    std::size_t pos = 0;
    chord.root = parse_pitch_class(token, pos);
    chord.bass = chord.root;
    std::string_view rest = token.substr(pos);
    if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
        std::size_t bass_pos = 0;
        const std::string_view bass = rest.substr(slash + 1);
        chord.bass = parse_pitch_class(bass, bass_pos);
        // The bass is a bare pitch class: C/E passes, while C/Em leaves an m over and throws.
        if (bass_pos != bass.size())
            throw std::runtime_error("bad slash bass in \"" + std::string(token) + "\"");
        rest = rest.substr(0, slash);
    }
    chord.intervals = chord_intervals(rest, token);
    return chord;
}

double midi_to_hz(double midi) {
    // Note 69 is the A at 440 Hz; note 60 comes out at about 261.6 Hz.
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

std::string expand_phrases(const std::string& text, const std::map<std::string, std::string>& phrases) {
    std::ostringstream out;
    expand_into(out, text, phrases, 0);
    return out.str();
}

std::vector<std::vector<std::string>> split_bars(const std::string& text) {
    std::vector<std::vector<std::string>> bars(1);
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "|") {
            // A new bar opens only once the current one holds tokens, so leading and repeated
            // marks add no empty bars, including the marks expand_phrases writes after a phrase.
            if (!bars.back().empty()) bars.emplace_back();
        } else {
            bars.back().push_back(token);
        }
    }
    // Drops the bar opened by a closing mark; empty text gives no bars at all.
    if (bars.back().empty()) bars.pop_back();
    return bars;
}

}  // namespace synth
