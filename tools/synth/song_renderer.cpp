/*
 * Renders a song recipe into a stereo loop on a fixed grid of steps. The constructor spreads the
 * chords over the steps, one entry each, so the size of chords_ is also the song's length. For
 * each track, play_track turns the pattern into note events, fetches the rendered layers of each
 * note from a cache and adds them to the mix and to a mono reverb send. Room, limiter and level
 * then work on the finished sum. A track may use coarser steps than the song, but its events are
 * held in song steps.
 */
#include "tools/synth/song_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "tools/synth/audio_format.hpp"
#include "tools/synth/layer_renderer.hpp"
#include "tools/synth/loudness.hpp"
#include "tools/synth/music_notation.hpp"
#include "tools/synth/random.hpp"

namespace synth {

namespace {

struct NoteEvent {
    std::size_t step = 0;
    std::size_t length = 1;                   // steps
    std::vector<std::optional<int>> pitches;  // MIDI notes; empty optional for unpitched hits
    double velocity = 1.0;
};

struct RenderedLayer {
    std::vector<float> samples;
    double pan = 0.0;
};

std::uint64_t hash_text(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

class SongRenderer {
  public:
    // Four beats of four steps at tempo 120 give 16 steps per bar and 60 / 120 / 4 = 0.125 seconds
    // per step. read_chords divides up steps_per_bar_, so it runs after the check against 0.
    explicit SongRenderer(const SongRecipe& recipe)
        : recipe_(recipe),
          steps_per_bar_(static_cast<std::size_t>(recipe.beats_per_bar * recipe.steps_per_beat)),
          step_seconds_(60.0 / recipe.tempo / recipe.steps_per_beat),
          random_(recipe.seed) {
        if (recipe.tempo <= 0.0 || steps_per_bar_ == 0)
            throw std::runtime_error("tempo and bar size must be positive");
        read_chords();
    }

    AudioBuffer render() {
        const auto frames =
            static_cast<std::size_t>(std::llround(total_steps() * step_seconds_ * sample_rate));
        AudioBuffer mix(2, frames);
        std::vector<float> send(frames, 0.0f);
        for (const TrackDesc& track : recipe_.tracks) play_track(track, mix, send);
        // The order matters: the limiter has to see the room's peaks too, and set_level works on
        // the signal as the limiter leaves it.
        add_reverb(mix, send, recipe_.reverb, Placement::wrap);
        limit_peaks(mix, recipe_.limiter, Placement::wrap);
        set_level(mix, recipe_.role, recipe_.peak_db, Placement::wrap);
        return mix;
    }

  private:
    double total_steps() const { return static_cast<double>(chords_.size()); }

    void read_chords() {
        const auto bars = split_bars(expand_phrases(recipe_.chords, recipe_.phrases));
        if (bars.empty()) throw std::runtime_error("the song has no chords");
        // Declared outside the loop so that "-" can hold a chord across a bar line. With 16 steps,
        // a bar of two tokens gives each 8 entries, while three tokens are rejected.
        std::optional<Chord> chord;
        for (const auto& bar : bars) {
            if (steps_per_bar_ % bar.size() != 0)
                throw std::runtime_error("a bar of " + std::to_string(bar.size()) +
                                         " chords does not divide " + std::to_string(steps_per_bar_) +
                                         " steps");
            for (const std::string& token : bar) {
                if (token != "-") chord = parse_chord(token);
                if (!chord) throw std::runtime_error("the chords start with a hold");
                chords_.insert(chords_.end(), steps_per_bar_ / bar.size(), *chord);
            }
        }
    }

    // Song steps per step of the track's grid.
    std::size_t track_step_size(const TrackDesc& track) const {
        // 0 falls back to the song's grid, which the constructor's check has kept from being 0.
        // With 4 song steps per beat, a track at 2 gets a step size of 2, and 3 throws.
        const int steps = track.steps_per_beat > 0 ? track.steps_per_beat : recipe_.steps_per_beat;
        if (recipe_.steps_per_beat % steps != 0)
            throw std::runtime_error("track \"" + track.instrument +
                                     "\": its steps per beat must divide the song's");
        return static_cast<std::size_t>(recipe_.steps_per_beat / steps);
    }

    // Returns one pass of the pattern; track_events repeats it to fill the song. Two bars fit a
    // song of eight, three do not. In a 16-step bar, a step size of 2 asks for exactly 8 tokens.
    std::vector<std::string> track_steps(const TrackDesc& track) const {
        const std::size_t bar_steps = steps_per_bar_ / track_step_size(track);
        const auto bars = split_bars(expand_phrases(track.pattern, recipe_.phrases));
        const std::size_t song_bars = chords_.size() / steps_per_bar_;
        if (bars.empty() || song_bars % bars.size() != 0)
            throw std::runtime_error("track \"" + track.instrument + "\" has " + std::to_string(bars.size()) +
                                     " bars, which do not repeat evenly over the song's " +
                                     std::to_string(song_bars));
        std::vector<std::string> steps;
        for (std::size_t b = 0; b < bars.size(); ++b) {
            if (bars[b].size() != bar_steps)
                throw std::runtime_error("track \"" + track.instrument + "\" bar " + std::to_string(b + 1) +
                                         " has " + std::to_string(bars[b].size()) + " steps instead of " +
                                         std::to_string(bar_steps));
            steps.insert(steps.end(), bars[b].begin(), bars[b].end());
        }
        return steps;
    }

    std::vector<std::optional<int>> chord_tone(const std::string& token, const Chord& chord,
                                               const TrackDesc& track) const {
        if (token == "c") {
            std::vector<std::optional<int>> notes;
            for (const int interval : chord.intervals) {
                // A centre of 64 gives the window 58 to 69. For tone 0 the remainder of -58 by 12
                // is -10 in C++, so 12 is added to get 2 and the note is 60; intervals 0, 4, 7 on
                // root 0 become 60, 64, 67. Transposing afterwards may leave the window.
                const int pc = (chord.root + interval) % 12;
                // The octave that puts this tone within half an octave of the centre.
                int note = track.center - 6 + ((pc - (track.center - 6)) % 12 + 12) % 12;
                notes.push_back(note + track.transpose);
            }
            return notes;
        }
        const int degree = token[0] - '0';
        if (degree < 1 || degree > 5)
            throw std::runtime_error("chord tone \"" + token + "\" is not 1..5 or c");
        int shift = 0;
        for (std::size_t i = 1; i < token.size(); ++i) {
            if (token[i] == '^')
                shift += 12;
            else if (token[i] == '_')
                shift -= 12;
            else
                throw std::runtime_error("chord tone \"" + token + "\" has an unknown mark");
        }
        const int root = 12 * (track.octave + 1) + chord.root;
        int note = 0;
        // Degree 1 plays the chord's bass, placed at or under the root: with octave 3, root 0 and
        // bass 7, 55 lies above 48 and drops to 43.
        if (degree == 1) {
            note = 12 * (track.octave + 1) + chord.bass;
            if (note > root) note -= 12;
        } else {
            // Degrees beyond the chord's tones start over an octave up: with intervals 0, 4, 7,
            // degree 4 has index 3 and gives 0 + 12, and degree 5 gives 4 + 12.
            const auto index = static_cast<std::size_t>(degree - 1);
            note = root + (index < chord.intervals.size()
                               ? chord.intervals[index]
                               : chord.intervals[index % chord.intervals.size()] + 12);
        }
        return {note + shift + track.transpose};
    }

    NoteEvent event_at(const TrackDesc& track, const std::string& token, std::size_t step) const {
        NoteEvent event;
        event.step = step;
        switch (track.mode) {
            case TrackMode::melody:
                event.pitches = {parse_note(token) + track.transpose};
                break;
            case TrackMode::chord_tones:
                event.pitches = chord_tone(token, chords_[step], track);
                break;
            case TrackMode::hits:
                if (token == "X")
                    event.velocity = 1.0;
                else if (token == "x")
                    event.velocity = 0.75;
                else if (token == "o")
                    event.velocity = 0.4;
                else
                    throw std::runtime_error("drum hit \"" + token + "\" is not X, x or o");
                // One empty entry, not an empty list: play_track loops over the pitches, so a list
                // without entries would be silent.
                event.pitches = {std::nullopt};
                break;
        }
        return event;
    }

    std::vector<NoteEvent> track_events(const TrackDesc& track) const {
        const std::vector<std::string> steps = track_steps(track);
        const std::size_t size = track_step_size(track);
        const std::size_t total = chords_.size() / size;
        std::vector<NoteEvent> events;
        for (std::size_t s = 0; s < total; ++s) {
            const std::string& token = steps[s % steps.size()];
            // A hold that follows a rest or opens the song has no note to lengthen and passes as
            // silence.
            if (token == "." || token == "-") continue;
            NoteEvent event = event_at(track, token, s * size);
            // Holds are followed into the next repeat of the pattern but not past the end of the
            // song. "E5 - - ." at step size 2 gives 3 track steps, so a length of 6.
            std::size_t length = 1;
            while (s + length < total && steps[(s + length) % steps.size()] == "-") ++length;
            event.length = length * size;
            events.push_back(std::move(event));
        }
        return events;
    }

    // The key holds what changes the samples: instrument, pitch, length and legato. Gain, pan,
    // velocity and send are applied while mixing, so tracks may share an entry. The returned
    // reference survives later insertions because std::map does not move its elements.
    const std::vector<RenderedLayer>& rendered_note(const TrackDesc& track, const InstrumentDesc& instrument,
                                                    std::optional<int> pitch, std::size_t length) {
        const std::string key = track.instrument + "/" + (pitch ? std::to_string(*pitch) : "-") + "/" +
                                std::to_string(length) + "/" + std::to_string(track.legato);
        const auto cached = cache_.find(key);
        if (cached != cache_.end()) return cached->second;
        // Seeded by the note itself, so a note sounds the same wherever and in whatever order it is rendered.
        Random random(recipe_.seed ^ hash_text(key));
        NotePlay play;
        play.frequency = pitch ? midi_to_hz(*pitch) : 0.0;
        play.gate = static_cast<double>(length) * step_seconds_ * track.legato;
        std::vector<RenderedLayer> layers;
        for (const LayerDesc& layer : instrument.layers)
            layers.push_back({render_layer(layer, play, random), layer.pan});
        return cache_.emplace(key, std::move(layers)).first->second;
    }

    void play_track(const TrackDesc& track, AudioBuffer& mix, std::vector<float>& send) {
        const auto found = recipe_.instruments.find(track.instrument);
        if (found == recipe_.instruments.end())
            throw std::runtime_error("unknown instrument \"" + track.instrument + "\"");
        AudioBuffer send_buffer(1, send.size());
        for (const NoteEvent& event : track_events(track)) {
            double seconds = static_cast<double>(event.step) * step_seconds_;
            // Counts song steps, so a track with step size 2 starts on even steps alone and is not
            // swung.
            if (event.step % 2 == 1) seconds += recipe_.swing * step_seconds_;
            // Drawn once per event, so the notes of a chord move together. Both draws happen even
            // at an amount of 0, so switching one on does not shift the random sequence for later
            // notes.
            seconds += recipe_.humanize_timing * random_.noise();
            const double level = event.velocity * (1.0 - recipe_.humanize_velocity * random_.uniform());
            // Signed, since the timing offset can put a note of step 0 before the start of the
            // loop.
            const auto at = static_cast<std::ptrdiff_t>(std::llround(seconds * sample_rate));
            for (const std::optional<int>& pitch : event.pitches) {
                for (const RenderedLayer& layer : rendered_note(track, found->second, pitch, event.length)) {
                    mix.add(layer.samples, at, track.gain * level, track.pan + layer.pan, Placement::wrap);
                    // The send follows the track's gain and velocity but not its pan: gain 0.8,
                    // level 0.75 and reverb 0.25 give 0.6 in the mix and 0.15 in the mono send.
                    if (track.reverb > 0.0)
                        send_buffer.add(layer.samples, at, track.gain * level * track.reverb, 0.0,
                                        Placement::wrap);
                }
            }
        }
        const auto& sent = send_buffer.channel(0);
        for (std::size_t i = 0; i < send.size(); ++i) send[i] += sent[i];
    }

    const SongRecipe& recipe_;
    std::size_t steps_per_bar_;
    double step_seconds_;
    Random random_;
    std::vector<Chord> chords_;  // the chord at every step of the song
    std::map<std::string, std::vector<RenderedLayer>> cache_;
};

}  // namespace

AudioBuffer render_song(const SongRecipe& recipe) {
    return SongRenderer(recipe).render();
}

}  // namespace synth
