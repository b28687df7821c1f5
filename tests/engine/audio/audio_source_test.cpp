/*
 * Drives AudioSource by stepping frames on a silent device, so the moment a clip ends depends on
 * the number of frames and not on the wall clock. Tests start a source, step, then look at
 * is_playing(), at the voices it holds and at the gains the device gives them. Log lines are
 * collected along the way, for the tests that count how often a problem is reported. The last test
 * has no audio system and looks at the device shared in that case.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_registry.hpp"
#include "support/engine_fixture.hpp"
#include "wav_writer.hpp"

namespace fs = std::filesystem;
using engine::AudioSource;

namespace {

// A silent device moved on by the frames, and a one-second clip. Frames are 1/60 s, so 54 frames
// are 0.9 s and 66 frames 1.1 s: either side of the clip's end, away from rounding.
class AudioSourceTest : public test_support::EngineTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because engine_ is used below to add the audio system.
        EngineTest::SetUp();
        std::string pattern = ::testing::TempDir() + "/audio_source_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        clip_ = (folder_ / "one_second.wav").string();
        audio_test::write_tone(clip_, 1.0);
        audio_ = &engine_->add_system<engine::AudioSystem>(engine::AudioDeviceDesc{.silent = true});
        sink_ =
            engine::log::add_sink([this](engine::log::Level, std::string_view l) { lines_.emplace_back(l); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is removed before anything else goes.
        // The clip files are deleted last, after the engine has shut down.
        engine::log::remove_sink(sink_);
        EngineTest::TearDown();
        fs::remove_all(folder_);
    }
    engine::AudioDevice& device() { return audio_->device(); }
    AudioSource& make_source(const std::string& name = "channel") {
        auto& s = scene().create_object(name).add_component<AudioSource>();
        s.set_clip(clip_);
        return s;
    }
    // Gains come in the order of voices(), which the comparisons below rely on: the clip first,
    // then one-shots as they were started.
    std::vector<float> gains(const AudioSource& s) {
        std::vector<float> out;
        for (auto v : s.voices()) out.push_back(device().voice_gain(v));
        return out;
    }

    fs::path folder_;
    std::string clip_;
    engine::AudioSystem* audio_ = nullptr;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

TEST_F(AudioSourceTest, PlayRunsTheClipToItsEndAndPlayAgainRestartsIt) {
    auto& s = make_source();
    EXPECT_FALSE(s.is_playing());
    s.play();
    frames(54);
    EXPECT_TRUE(s.is_playing());
    frames(12);
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(device().voice_count(), 0u);

    s.play();
    frames(36);
    s.play();  // restarts: the clip now ends 1 s from here, not 0.4 s
    EXPECT_EQ(s.voices().size(), 1u);
    // This is 1.2 s after the first of the two plays but 0.6 s after the restart, so the clip
    // would be over had it not started again. The 30 frames that follow bring it to 1.1 s and past
    // its end.
    frames(36);
    EXPECT_TRUE(s.is_playing());
    frames(30);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEachOtherUntilStop) {
    auto& s = make_source();
    s.set_loop(true);
    s.play();
    frames(30);
    s.play_once();
    s.play_once(0.5f);
    EXPECT_EQ(gains(s), (std::vector<float>{1, 1, 0.5f}));
    // The one-shots end after their second; the looping clip plays on.
    frames(66);
    EXPECT_TRUE(s.is_playing());
    EXPECT_EQ(s.voices().size(), 1u);

    s.play_once();
    // Stops the one-shot together with the looping clip, leaving the device without voices.
    s.stop();
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(device().voice_count(), 0u);

    // A one-shot alone makes the source count as playing, and never loops.
    s.play_once();
    EXPECT_TRUE(s.is_playing());
    // Loop is still set from the top of the test, yet 1.1 s is enough to end the one-shot.
    frames(66);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioSourceTest, MuteKeepsPlayingSilentlyAndVolumeAndPitchApplyAtOnce) {
    auto& s = make_source();
    s.set_mute(true);
    s.play();
    s.play_once(0.5f);
    // Muted voices still exist with gain 0; an empty list would mean that nothing was playing.
    EXPECT_EQ(gains(s), (std::vector<float>{0, 0}));
    frames(54);
    EXPECT_TRUE(s.is_playing());
    s.set_mute(false);
    s.set_volume(0.6f);
    // The one-shot's own scale multiplies the source volume: 0.6 * 0.5 = 0.3.
    EXPECT_EQ(gains(s), (std::vector<float>{0.6f, 0.3f}));
    // 54 + 12 frames make 1.1 s, so the time spent muted counted towards the end of the clip.
    frames(12);
    EXPECT_FALSE(s.is_playing());

    // Volume is clamped to 0..1. It stays at 0 for the pitch check below, as playing does not
    // depend on being heard.
    s.set_volume(3);
    EXPECT_EQ(s.volume(), 1);
    s.set_volume(-1);
    EXPECT_EQ(s.volume(), 0);

    // At pitch 2 the one-second clip lasts half a second.
    s.set_pitch(2);
    EXPECT_EQ(s.pitch(), 2);
    s.play();
    // 27 frames are 0.45 s, or 0.9 s of the clip at pitch 2; six more reach 1.1 s of it.
    frames(27);
    EXPECT_TRUE(s.is_playing());
    frames(6);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedOrSwitchedOff) {
    auto& s = make_source();
    s.set_loop(true);
    s.play();
    frames(150);
    EXPECT_TRUE(s.is_playing());
    // At 2.5 s it is half way through a round; without the loop it ends with that round.
    s.set_loop(false);
    // 2.5 s + 0.4 s is still inside the third round, which ends at 3 s; the next 12 frames pass
    // it.
    frames(24);
    EXPECT_TRUE(s.is_playing());
    frames(12);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioSourceTest, MixerGroupsAndTheMasterVolumeScaleWhatPlays) {
    auto& music = make_source("melodia1");
    music.set_group("music");
    auto& fx = make_source("coin2");
    music.play();
    fx.play();
    device().mixer().set_float("music_volume", -80);
    device().mixer().set_float("sound_fx_volume", -4);
    // The mixer changed after both sources had started, so a frame is run before the gains are
    // read.
    frames(1);
    EXPECT_EQ(gains(music), (std::vector<float>{0}));
    ASSERT_EQ(gains(fx).size(), 1u);
    // 10^(-4/20) is about 0.631. This source was given no group, so it follows the sound effects
    // by default.
    EXPECT_NEAR(gains(fx)[0], 0.631f, 1e-3f);
    EXPECT_TRUE(music.is_playing());

    device().set_master_volume(0);
    EXPECT_EQ(device().master_volume(), 0);
    device().set_master_volume(2);
    EXPECT_EQ(device().master_volume(), 1);
}

TEST_F(AudioSourceTest, FieldsComeFromDataAndPlayOnCreateFollowsTheObjectsActivity) {
    const fs::path file = folder_ / "sound_scene.json";
    // The clip path is pasted into the JSON without escaping, so it must hold no quotes or
    // backslashes. The stream is a temporary that closes at the end of the statement, which puts
    // the text on disk before the load.
    std::ofstream(file) << R"({ "name": "sound_scene", "objects": [
        { "name": "gramec", "children": [
          { "name": "melodia2", "components": [ { "type": "AudioSource", "clip": ")"
                        << clip_ << R"(", "volume": 0.4, "pitch": 1.5, "loop": true, "mute": false,
              "play_on_create": true, "group": "music", "max_distance": 12.5 } ] },
          { "name": "puk1", "components": [ { "type": "AudioSource", "clip": ")"
                        << clip_ << R"(" } ] } ] } ] })";
    engine_->scenes().load_now(file.string());
    frames(1);
    auto* melody = scene().find_path("gramec/melodia2")->get_component<AudioSource>();
    auto* puk = scene().find_path("gramec/puk1")->get_component<AudioSource>();
    EXPECT_EQ(melody->volume(), 0.4f);
    EXPECT_EQ(melody->pitch(), 1.5f);
    EXPECT_TRUE(melody->loop());
    EXPECT_EQ(melody->group(), "music");
    EXPECT_EQ(melody->max_distance(), 12.5f);
    EXPECT_TRUE(melody->is_playing());
    EXPECT_FALSE(puk->is_playing());
    // The second source names nothing but its clip, so these are the defaults.
    EXPECT_EQ(puk->group(), "sound_fx");
    EXPECT_EQ(puk->volume(), 1);
    EXPECT_FALSE(puk->loop());

    // Deactivation stops it; activation plays it from the start again.
    melody->object().set_active(false);
    EXPECT_FALSE(melody->is_playing());
    // Calling play() on an inactive object starts nothing.
    melody->play();
    EXPECT_FALSE(melody->is_playing());
    melody->object().set_active(true);
    EXPECT_TRUE(melody->is_playing());

    // Destroying the parent takes both sources with it. The looping voice would never end by
    // itself, so a count of 0 shows that it was stopped.
    scene().destroy(*scene().find("gramec"));
    frames(1);
    EXPECT_EQ(device().voice_count(), 0u);
}

TEST_F(AudioSourceTest, AMissingClipPlaysNothingAndIsReportedOnce) {
    expect_error("no sound \"no_such_sound\"");
    auto& s = make_source();
    s.set_clip("no_such_sound");
    s.play();
    s.play_once();
    s.play();
    EXPECT_FALSE(s.is_playing());
    int reports = 0;
    // Each matching line adds 1. Three attempts to play must leave a single report.
    for (const auto& l : lines_) reports += l.find("no sound \"no_such_sound\"") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(AudioSourceTest, SoundsBeyondTheVoiceLimitAreDroppedWithOneWarning) {
    // While this device exists the source plays on it and not on the audio system's, as the voice
    // count below shows.
    engine::AudioDevice small(engine::AudioDeviceDesc{.silent = true, .max_voices = 2});
    auto& s = make_source();
    for (int i = 0; i < 4; ++i) s.play_once();
    EXPECT_EQ(small.voice_count(), 2u);
    int warnings = 0;
    for (const auto& l : lines_) warnings += l.find("every voice is in use") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // Ends the voices while their device still exists; it is destroyed when the test body returns,
    // before TearDown.
    s.stop();
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheSource) {
    auto& s = make_source();
    s.play();
    const std::string other = (folder_ / "other.wav").string();
    audio_test::write_tone(other, 0.5);
    // The old clip stops and the new one waits for play(). Its length of 0.5 s tells it from the
    // first, which lasts 1 s.
    s.set_clip(other);
    EXPECT_FALSE(s.is_playing());
    s.play();
    ASSERT_NE(s.loaded_clip(), nullptr);
    EXPECT_NEAR(s.loaded_clip()->duration, 0.5, 1e-9);
}

// Game tests run without an AudioSystem: their sources play on a shared silent device, which the
// class-wide reset drops so that settings made in one test never reach the next.
class SharedSilentDeviceTest : public test_support::EngineTest {};

TEST_F(SharedSilentDeviceTest, SourcesWithoutAnAudioSystemPlaySilentlyAndTheResetForgetsSettings) {
    std::string pattern = ::testing::TempDir() + "/shared_audio_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string clip = pattern + "/tone.wav";
    audio_test::write_tone(clip, 0.2);
    auto& s = scene().create_object("channel").add_component<AudioSource>();
    s.set_clip(clip);
    s.play();
    EXPECT_TRUE(s.is_playing());
    EXPECT_TRUE(engine::AudioDevice::current().silent());
    // Both settings are moved off their defaults of 0 dB and 1, so that a device surviving the
    // reset would show.
    engine::AudioDevice::current().mixer().set_float("music_volume", -80);
    engine::AudioDevice::current().set_master_volume(0);

    engine::TypeRegistry::global().reset_all_class_state();
    float music_db = 1;
    ASSERT_TRUE(engine::AudioDevice::current().mixer().get_float("music_volume", music_db));
    EXPECT_EQ(music_db, 0);
    EXPECT_EQ(engine::AudioDevice::current().master_volume(), 1);
    // The source went quiet with its device and plays again on the new one.
    EXPECT_FALSE(s.is_playing());
    s.play();
    EXPECT_TRUE(s.is_playing());
    fs::remove_all(pattern);
}

}  // namespace
