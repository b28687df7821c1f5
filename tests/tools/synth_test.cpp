/*
 * Tests the sound synthesizer from recipe text to finished samples. Most cases render a short
 * recipe or a computed sine and compare peaks, steps or loudness with values worked out by hand.
 * The WAV test reads the written file back byte by byte, and the last test renders the game's own
 * recipes. Expected frame counts rest on 44100 frames a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/synth/audio_format.hpp"
#include "tools/synth/loudness.hpp"
#include "tools/synth/music_notation.hpp"
#include "tools/synth/peak_limiter.hpp"
#include "tools/synth/recipe_reader.hpp"
#include "tools/synth/wav_writer.hpp"

namespace {

// Reading and rendering in one call, so an error from either step reaches the caller.
synth::AudioBuffer render(const std::string& recipe) {
    return synth::render_recipe(synth::read_recipe(recipe));
}

// The largest jump between neighbouring samples, used as the measure of what counts as a click.
// Fewer than two samples give 0.
float largest_step(const std::vector<float>& samples) {
    float step = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}

// WAV numbers are little-endian, so this goes from the last byte down. The bytes 44 AC 00 00 give
// 0xAC44, which is 44100. The cast to unsigned char keeps a byte such as AC from being
// sign-extended where char is signed.
std::uint32_t read_u32(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint16_t read_u16(const std::vector<char>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

}  // namespace

TEST(SynthWav, WritesAValidPcmHeaderAndClampedSamples) {
    synth::AudioBuffer buffer(2, 3);
    // Holds values beyond -1..1 in both directions, to show that they are clamped and do not wrap
    // round.
    buffer.channel(0) = {0.5f, -1.5f, 0.0f};
    buffer.channel(1) = {-0.5f, 1.5f, 1.0f};
    const auto dir = std::filesystem::temp_directory_path() / "wobble_synth_test";
    std::filesystem::create_directories(dir);
    const auto path = (dir / "clip.wav").string();
    synth::write_wav(path, buffer);

    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A 44-byte header, then 3 frames of 2 channels with 2 bytes each, 12 bytes.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes: 56 - 8 = 48.
    EXPECT_EQ(read_u32(bytes, 4), 36u + 12u);
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(read_u32(bytes, 16), 16u);
    EXPECT_EQ(read_u16(bytes, 20), 1u);  // PCM
    EXPECT_EQ(read_u16(bytes, 22), 2u);
    EXPECT_EQ(read_u32(bytes, 24), 44100u);
    // Bytes per second: a frame is 2 channels of 2 bytes, so 4.
    EXPECT_EQ(read_u32(bytes, 28), 44100u * 4u);
    EXPECT_EQ(read_u16(bytes, 32), 4u);
    EXPECT_EQ(read_u16(bytes, 34), 16u);
    EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
    EXPECT_EQ(read_u32(bytes, 40), 12u);
    // Samples start behind the header and alternate left and right, so index 2 is the left
    // channel's second frame.
    const auto sample = [&](std::size_t i) { return static_cast<std::int16_t>(read_u16(bytes, 44 + 2 * i)); };
    // 0.5 * 32767 is 16383.5, rounded away from zero. The scale is 32767 on both sides, which is
    // why -1.5 ends at -32767 and not -32768.
    EXPECT_EQ(sample(0), 16384);   // left 0.5
    EXPECT_EQ(sample(1), -16384);  // right -0.5
    EXPECT_EQ(sample(2), -32767);  // -1.5 clamped
    EXPECT_EQ(sample(3), 32767);   // 1.5 clamped
    // No file with this suffix may be left beside the finished clip.
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
    std::filesystem::remove_all(dir);
}

TEST(SynthRecipe, SameRecipeRendersTheSameSamplesAndTheSeedChangesThem) {
    // Noise and scatter both draw on chance, so this recipe depends on its seed. SEED is a
    // placeholder, not valid JSON, and is replaced before reading.
    const std::string noisy = R"({ "seed": SEED, "layers": [
        { "wave": "noise", "duration": 0.01, "adsr": [0.001, 0.02, 0, 0.02],
          "filters": [{ "type": "bandpass", "cutoff": [[0, 500], [0.05, 3000]], "q": 2 }],
          "scatter": { "count": 12, "spread": 0.2, "gain_jitter": 0.5, "pitch_jitter": 3 } } ] })";
    const auto with_seed = [&](const std::string& seed) {
        std::string text = noisy;
        // The search is case-sensitive, so it passes over the key "seed" and finds the
        // placeholder.
        text.replace(text.find("SEED"), 4, seed);
        return render(text).channel(0);
    };
    EXPECT_EQ(with_seed("4"), with_seed("4"));
    EXPECT_NE(with_seed("4"), with_seed("5"));
}

TEST(SynthRecipe, OneShotStartsAndEndsInSilenceAtTheRequestedPeak) {
    const auto clip = render(R"({ "layers": [
        { "wave": "square", "freq": 220, "duration": 0.05, "adsr": [0.002, 0.1, 0.5, 0.05] },
        { "wave": "noise", "duration": 0.02, "adsr": [0.001, 0.05, 0, 0.05] } ] })");
    const auto& s = clip.channel(0);
    // Also guards front() and back() below against an empty clip.
    ASSERT_GT(s.size(), 1000u);
    EXPECT_LT(std::fabs(s.front()), 0.01f);  // the attack ramps up from silence: no click
    EXPECT_LT(std::fabs(s.back()), 0.001f);  // the trimmed tail is faded out
    // The recipe names no peak, so this is the default: -1 dB, about 0.891 of full scale.
    EXPECT_NEAR(clip.peak(), std::pow(10.0, -1.0 / 20.0), 1e-6);
}

// A loop played end to start must step no more than the clip steps anywhere inside itself.
TEST(SynthLoop, SeamIsNoLargerThanAnyStepInside) {
    struct Case {
        const char* name;
        const char* recipe;
        std::size_t frames;
    };
    // Half a second is 22050 frames and four seconds are 176400. The effect layers last 0.6 s and
    // 0.7 s, longer than their 0.5 s loop, so there is sound left over for the crossfade.
    const Case cases[] = {
        // 441.3 Hz does not fit 0.5 s a whole number of times: only the crossfade hides the jump.
        {"sine effect loop",
         R"({ "loop": true, "length": 0.5, "crossfade": 0.05, "crossfade_shape": "linear",
              "layers": [{ "wave": "sine", "freq": 441.3, "duration": 0.6, "adsr": [0.001, 0.1, 1, 0.01] }] })",
         22050},
        {"noise effect loop",
         R"({ "loop": true, "length": 0.5, "crossfade": 0.1,
              "layers": [{ "wave": "noise", "duration": 0.7, "adsr": [0.001, 0.1, 1, 0.01],
                           "filters": [{ "type": "lowpass", "cutoff": 300 }] }] })",
         22050},
        // Two bars at 120 bpm are exactly 4 s; the last note rings on into the start.
        {"song whose last note rings over the end",
         R"({ "kind": "music", "tempo": 120, "chords": "C | G",
              "instruments": { "pad": [{ "wave": "triangle", "adsr": [0.01, 0.5, 0.6, 1.5] }] },
              "tracks": [{ "instrument": "pad", "steps_per_beat": 1, "melody": "C5 . . . | . . G4 -" }],
              "reverb": { "mix": 0.5 } })",
         176400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const synth::AudioBuffer clip = render(c.recipe);
        // An exact length matters: one frame more or less would shift the loop against its tempo
        // at each repeat.
        ASSERT_EQ(clip.frames(), c.frames);
        for (int ch = 0; ch < clip.channels(); ++ch) {
            const auto& s = clip.channel(ch);
            // Two samples are added because a wave may start on a zero crossing.
            EXPECT_GT(std::fabs(s.front()) + std::fabs(s[1]),
                      1e-4f);  // the start is not an edit into silence
            // On repeat, the last sample is followed by the first, so their difference is the step
            // heard at the seam. It may exceed the largest inner step by 5 percent.
            EXPECT_LE(std::fabs(s.front() - s.back()), largest_step(s) * 1.05f);
        }
    }
}

TEST(SynthRecipe, MistakesAreReportedWithWhereTheyAre) {
    struct Case {
        const char* recipe;
        const char* message;
    };
    // The message is a fragment that must appear in the error text, so wording around it may
    // change but the place or name must stay. The 16 steps come from four beats of four steps when
    // steps_per_beat is not given; with 1, a bar has four. The last case sets two bars of melody
    // against three of chords.
    const Case cases[] = {
        {R"({ "layers": [{ "freq": 440, "gian": 1 }] })", "layers[0].gian: unknown setting"},
        {R"({ "layers": [{ "wave": "saw" }] })", "needs \"freq\""},
        {R"({ "layers": [{ "freq": 440, "adsr": [0, 0.1, 1, 0.1] }] })",
         "attack and release must be above 0"},
        {R"({ "loop": true, "layers": [{ "freq": 440 }] })", "a loop needs its length"},
        {R"({ "layers": [{ "freq": 440, "filters": [{ "type": "lowpas" }] }] })",
         "layers[0].filters[0].type"},
        {R"({ "layers": [ })", "JSON error at byte"},
        {R"({ "role": "beeps", "layers": [{ "freq": 440 }] })", "role \"beeps\" is none of"},
        {R"({ "kind": "music", "chords": "C", "instruments": { "i": [{ }] },
              "tracks": [{ "instrument": "i", "melody": "C4 . ." }] })",
         "bar 1 has 3 steps instead of 16"},
        {R"({ "kind": "music", "chords": "C", "instruments": { "i": [{ }] },
              "tracks": [{ "instrument": "i", "steps_per_beat": 1, "melody": "$tune" }] })",
         "unknown phrase \"$tune\""},
        {R"({ "kind": "music", "chords": "C", "instruments": { "i": [{ }] },
              "tracks": [{ "instrument": "i", "steps_per_beat": 1, "melody": "C4 . H4 ." }] })",
         "\"H4\""},
        {R"({ "kind": "music", "chords": "C | F | G", "instruments": { "i": [{ }] },
              "tracks": [{ "instrument": "i", "steps_per_beat": 1, "melody": "C4 . . . | D4 . . ." }] })",
         "do not repeat evenly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        try {
            render(c.recipe);
            // Reached only when render did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Notes are MIDI numbers with C4 at 60, so F#5 is 72 + 6 = 78. Chord roots and basses are
// semitones above C without an octave: A is 9, D is 2, F# is 6. Intervals count from the root.
TEST(SynthNotation, ReadsNotesAndChords) {
    EXPECT_EQ(synth::parse_note("C4"), 60);
    EXPECT_EQ(synth::parse_note("A4"), 69);
    EXPECT_EQ(synth::parse_note("Bb3"), 58);
    EXPECT_EQ(synth::parse_note("F#5"), 78);
    EXPECT_EQ(synth::parse_note("Cb4"), 59);  // below C4, not an octave up
    EXPECT_NEAR(synth::midi_to_hz(69), 440.0, 1e-9);

    const synth::Chord minor = synth::parse_chord("Am");
    EXPECT_EQ(minor.root, 9);
    EXPECT_EQ(minor.intervals, (std::vector<int>{0, 3, 7}));
    const synth::Chord slash = synth::parse_chord("D/F#");
    EXPECT_EQ(slash.root, 2);
    EXPECT_EQ(slash.bass, 6);
    EXPECT_EQ(synth::parse_chord("Bb7").intervals, (std::vector<int>{0, 4, 7, 10}));
    // An unknown chord ending must be refused, not read as a plain C major.
    EXPECT_THROW(synth::parse_chord("Cmaj13"), std::runtime_error);
}

TEST(SynthLimiter, BringsPeaksDownWithoutTouchingTheQuietPartsOfALoop) {
    synth::AudioBuffer buffer(1, 44100);
    auto& s = buffer.channel(0);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(
            0.2 * std::sin(2.0 * 3.141592653589793 * 100.0 * static_cast<double>(i) / 44100.0));
    s[10] = 1.0f;  // a spike right after the loop's start, so the look-ahead must reach round from the end
    // With wrap, the end of the buffer counts as lying just before its start, as it does when a
    // loop repeats.
    synth::limit_peaks(buffer, synth::LimiterDesc{6.0}, synth::Placement::wrap);
    // 6 dB below full scale is 10^(-6/20) = 0.5012.
    EXPECT_LE(buffer.peak(), 0.5012f);
    // The last sample comes 11 frames before the spike when the loop repeats, so its gain must
    // already be at least 1 percent down. The right side is that sample as it was before limiting.
    EXPECT_LT(std::fabs(s.back()),
              std::fabs(0.2f * std::sin(2.0f * 3.14159265f * 100.0f * 44099.0f / 44100.0f)) * 0.99f);
    EXPECT_NEAR(s[22050], 0.2 * std::sin(2.0 * 3.141592653589793 * 100.0 * 22050.0 / 44100.0), 1e-6);
}

namespace {

// One channel, starting at phase zero. A part of a frame is cut off: 0.1 s gives 4410 frames.
synth::AudioBuffer sine(double hz, double amplitude, double seconds) {
    synth::AudioBuffer buffer(1, static_cast<std::size_t>(seconds * synth::sample_rate));
    auto& s = buffer.channel(0);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(
            amplitude * std::sin(2.0 * 3.141592653589793 * hz * static_cast<double>(i) / synth::sample_rate));
    return buffer;
}

}  // namespace

TEST(SynthLoudness, ASineReadsItsKnownLevel) {
    // The meter's calibration: a 997 Hz sine at half scale is 6.02 dB under a full-scale one (-3.01).
    EXPECT_NEAR(synth::LoudnessMeter{}.loudest_window_db(sine(997, 0.5, 1)), -9.03, 0.1);
    // A quarter of full scale is -12.04 dB, and the sine's own -3.01 makes -15.05.
    EXPECT_NEAR((synth::LoudnessMeter{0.05, false}.loudest_window_db(sine(100, 0.25, 1))), -15.05, 0.05);
    // The curve's shelf: a high tone reads louder, a low one no louder than its level.
    EXPECT_GT(synth::LoudnessMeter{}.loudest_window_db(sine(4000, 0.5, 1)), -9.03 + 3);
    EXPECT_LT(synth::LoudnessMeter{}.loudest_window_db(sine(60, 0.5, 1)), -9.03);
    // Only the loudest window counts, not the silence after it.
    synth::AudioBuffer burst(1, 44100);
    // The tone fills a tenth of the buffer. Averaged over the whole second it would read 10 dB
    // lower, about -19, so the test tells the two ways of measuring apart.
    const synth::AudioBuffer tone = sine(997, 0.5, 0.1);
    burst.add(tone.channel(0), 0, 1.0, 0.0, synth::Placement::clip);
    EXPECT_NEAR(synth::LoudnessMeter{}.loudest_window_db(burst), -9.03, 0.1);
    // Silence has no finite level in dB, so the meter answers with a floor of -200. This buffer is
    // also very short, about 2 ms.
    EXPECT_EQ(synth::LoudnessMeter{}.loudest_window_db(synth::AudioBuffer(1, 100)), -200.0);
}

TEST(SynthLoudness, MasteringReachesTheTargetUnderTheCeiling) {
    // A click far louder at its peak than on average: reaching the target needs its peak limited.
    synth::AudioBuffer click = sine(800, 0.01, 0.3);
    // The sine alone lies near -43 dB, so bringing the clip to -20 takes roughly 20 dB of gain.
    // That would lift this spike, at -6 dB, far above the ceiling of -1.
    click.channel(0)[100] = 0.5f;
    synth::master_to_loudness(click, -20.0, -1.0, synth::Placement::clip);
    // Holding the peak down costs some loudness, hence the half decibel of room.
    EXPECT_NEAR(synth::LoudnessMeter{}.loudest_window_db(click), -20.0, 0.5);
    EXPECT_LE(20.0 * std::log10(click.peak()), -1.0 + 1e-6);
}

// Covers the recipes directly in the sound folder, not in folders below it, so a new clip is
// tested as soon as its JSON file is there.
TEST(SynthLoudness, EveryClipOfTheGameLandsOnItsRolesTarget) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(WOBBLE_TEST_DATA_DIR) + "/sound")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const synth::Recipe recipe = synth::read_recipe(text);
        // A recipe is a variant, and visit reads the role from whichever kind it holds; a new kind
        // needs a role member too.
        const std::string role = std::visit([](const auto& r) { return r.role; }, recipe);
        // Stops here, since the target below is looked up by role.
        ASSERT_FALSE(role.empty()) << "every clip has a loudness role";
        const synth::AudioBuffer clip = synth::render_recipe(recipe);
        EXPECT_NEAR(synth::LoudnessMeter{}.loudest_window_db(clip), synth::role_loudness_db(role), 1.5);
        // The same ceiling of -1 dB, about 0.891, with a little room for float rounding.
        EXPECT_LE(clip.peak(), std::pow(10.0, -1.0 / 20.0) + 1e-4);
    }
}
