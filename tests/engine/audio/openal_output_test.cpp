#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/log.hpp"
#include "wav_writer.hpp"

namespace fs = std::filesystem;
using engine::AudioDevice;
using engine::OpenAlBackend;
using engine::VoiceSettings;

namespace {

constexpr int kRate = 44100;

// Real OpenAL Soft: its null output through the ordinary device path, and its in-memory (loopback)
// device, which mixes exactly the frames asked for, so the test hears what a player would.
class OpenAlOutputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Read once, when the library first starts; no other test opens OpenAL before this suite.
        ::setenv("ALSOFT_DRIVERS", "null", 1);
    }
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "/openal_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        tone_ = (folder_ / "tone.wav").string();
        short_tone_ = (folder_ / "short.wav").string();
        audio_test::write_tone(tone_, 0.5);
        audio_test::write_tone(short_tone_, 0.1);
        engine::log::set_stderr_enabled(false);
    }
    void TearDown() override {
        engine::log::set_stderr_enabled(true);
        fs::remove_all(folder_);
    }
    // A device on an in-memory OpenAL output; out points at its backend for rendering.
    std::unique_ptr<AudioDevice> in_memory(OpenAlBackend*& out) {
        auto backend = OpenAlBackend::open_in_memory(kRate);
        out = backend.get();
        return std::make_unique<AudioDevice>(std::move(backend));
    }
    // Root mean square of the left channel over the frames after the start-up ramp.
    static double loudness(OpenAlBackend& out, int frames) {
        auto samples = out.render(frames);
        double sum = 0;
        int counted = 0;
        for (int f = 2048; f < frames; ++f, ++counted) sum += double(samples[2 * f]) * samples[2 * f];
        return std::sqrt(sum / counted);
    }

    fs::path folder_;
    std::string tone_;
    std::string short_tone_;
};

TEST_F(OpenAlOutputTest, TheNullOutputOpensThroughTheOrdinaryDevicePath) {
    AudioDevice device(engine::AudioDeviceDesc{});
    if (device.silent()) GTEST_SKIP() << "this OpenAL Soft opens no null output";
    EXPECT_NE(device.backend().name().find("OpenAL Soft"), std::string::npos);
    const engine::AudioClip* clip = device.clip(tone_);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_NEAR(clip->duration, 0.5, 1e-9);
    auto voice = device.play(*clip, {.loop = true});
    EXPECT_TRUE(device.playing(voice));
    device.stop(voice);
    EXPECT_FALSE(device.playing(voice));
    EXPECT_EQ(device.voice_count(), 0u);
}

struct GainCase {
    const char* name;
    VoiceSettings settings;
    float music_db;
    float sound_fx_db;
    float master;
    int voices;
    double expected;  // loudness relative to one voice at unity
};

TEST_F(OpenAlOutputTest, WhatIsHeardFollowsVolumeMuteMixerAndMasterVolume) {
    const GainCase cases[] = {
        {"unity", {}, 0, 0, 1, 1, 1.0},
        {"half volume", {.volume = 0.5f}, 0, 0, 1, 1, 0.5},
        {"muted", {.mute = true}, 0, 0, 1, 1, 0.0},
        {"sound effects at -6 dB", {.group = "sound_fx"}, 0, -6.0206f, 1, 1, 0.5},
        {"music group off", {.group = "music"}, -80, 0, 1, 1, 0.0},
        {"music off leaves effects", {.group = "sound_fx"}, -80, 0, 1, 1, 1.0},
        {"master half", {}, 0, 0, 0.5f, 1, 0.5},
        {"master off", {}, 0, 0, 0, 1, 0.0},
        {"two voices overlap", {}, 0, 0, 1, 2, 2.0},
    };
    double unity = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAlBackend* out = nullptr;
        auto device = in_memory(out);
        device->mixer().set_float("music_volume", c.music_db);
        device->mixer().set_float("sound_fx_volume", c.sound_fx_db);
        device->set_master_volume(c.master);
        const engine::AudioClip* clip = device->clip(tone_);
        ASSERT_NE(clip, nullptr);
        for (int i = 0; i < c.voices; ++i) device->play(*clip, c.settings);
        device->update(0);
        const double heard = loudness(*out, kRate / 10);
        if (unity == 0) {
            unity = heard;
            // A sine of peak 0.25 heard through both speakers: clearly audible, far from clipping.
            EXPECT_GT(unity, 2000);
            EXPECT_LT(unity, 8000);
        }
        EXPECT_NEAR(heard / unity, c.expected, 0.03);
    }
}

struct StateCase {
    const char* name;
    float pitch;
    bool loop;
    double seconds;
    bool playing;
};

// The silent backend must keep the state a real device keeps; the same script runs on both.
TEST_F(OpenAlOutputTest, TheSilentBackendKeepsTheSameStatesAsTheDevice) {
    const StateCase cases[] = {
        {"mid clip", 1, false, 0.05, true},
        {"after the end", 1, false, 0.15, false},
        {"pitch 2 ends in half the time", 2, false, 0.07, false},
        {"pitch 0.5 lasts twice as long", 0.5f, false, 0.15, true},
        {"loop goes round", 1, true, 0.35, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAlBackend* out = nullptr;
        auto device = in_memory(out);
        AudioDevice silent(std::make_unique<engine::SilentBackend>());
        const VoiceSettings settings{.pitch = c.pitch, .loop = c.loop};
        auto heard = device->play(*device->clip(short_tone_), settings);
        auto quiet = silent.play(*silent.clip(short_tone_), settings);
        out->render(int(c.seconds * kRate));
        silent.update(c.seconds);
        EXPECT_EQ(device->playing(heard), c.playing);
        EXPECT_EQ(silent.playing(quiet), c.playing);
        const double tail = loudness(*out, kRate / 10);
        EXPECT_EQ(tail > 100, c.playing) << "loudness after " << c.seconds << " s: " << tail;
    }
}

// A page plays silently until the player's first tap, then opens its output: what was playing goes
// on there, heard, under the same voice ids and settings; what had ended stays ended.
TEST_F(OpenAlOutputTest, VoicesPlayingSilentlyAreHeardOnTheOutputOpenedLater) {
    AudioDevice device(std::make_unique<engine::SilentBackend>());
    device.set_master_volume(0.5f);
    const auto music =
        device.play(*device.clip(short_tone_), {.volume = 0.5f, .loop = true, .group = "music"});
    const auto ended = device.play(*device.clip(short_tone_), {});
    device.update(0.35);  // the loop went round; the one-shot is over
    ASSERT_TRUE(device.playing(music));
    ASSERT_FALSE(device.playing(ended));

    auto backend = OpenAlBackend::open_in_memory(kRate);
    OpenAlBackend& out = *backend;
    device.use_backend(std::move(backend));
    EXPECT_FALSE(device.silent());
    EXPECT_TRUE(device.playing(music));
    EXPECT_FALSE(device.playing(ended));
    EXPECT_EQ(device.voice_count(), 1u);
    EXPECT_FLOAT_EQ(device.voice_gain(music), 0.5f);
    // Half volume under half the master volume: a quarter of a voice at unity (see the gain table).
    const double heard = loudness(out, kRate / 10);
    EXPECT_GT(heard, 500);
    EXPECT_LT(heard, 2000);

    device.stop(music);
    EXPECT_LT(loudness(out, kRate / 10), 100);
    EXPECT_EQ(device.voice_count(), 0u);
}

}  // namespace
