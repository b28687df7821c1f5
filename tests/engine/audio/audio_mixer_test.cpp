/*
 * Checks the mixer's decibel-to-gain curve, and that its named parameters change the gain of their
 * own group while unknown groups stay at unity and unknown parameters are refused.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"

using engine::AudioMixer;
using engine::decibels_to_gain;

namespace {

TEST(AudioMixer, DecibelsMapToGainWithMinus80AndBelowSilent) {
    const struct {
        float db;
        float gain;
    } cases[] = {
        {0, 1},       {-6.0206f, 0.5f},     {-20, 0.1f}, {-40, 0.01f}, {-4, 0.630957f},
        {6.0206f, 2}, {-79.9f, 1.0116e-4f}, {-80, 0},    {-84, 0},     {-1000, 0},
    };
    // The tolerance is relative, plus a tiny constant for gains of 0. At -80 dB the plain formula
    // would give 1e-4, far outside that constant, so the cut to silence is really tested.
    for (const auto& c : cases)
        EXPECT_NEAR(decibels_to_gain(c.db), c.gain, c.gain * 1e-4f + 1e-7f) << c.db << " dB";
}

TEST(AudioMixer, ExposedParametersSetTheirGroupsGain) {
    AudioMixer mixer;
    // Starts away from the expected 0, so a call that leaves it unwritten is noticed.
    float db = 1;
    ASSERT_TRUE(mixer.get_float("music_volume", db));
    EXPECT_EQ(db, 0);
    const auto before = mixer.revision();
    EXPECT_TRUE(mixer.set_float("music_volume", -80));
    EXPECT_TRUE(mixer.set_float("sound_fx_volume", -4));
    EXPECT_GT(mixer.revision(), before);
    ASSERT_TRUE(mixer.get_float("sound_fx_volume", db));
    EXPECT_EQ(db, -4);
    EXPECT_EQ(mixer.group_gain("music"), 0);
    EXPECT_NEAR(mixer.group_gain("sound_fx"), 0.631f, 1e-3f);
    EXPECT_EQ(mixer.group_gain(""), 1);
    EXPECT_EQ(mixer.group_gain("voices"), 1);
    EXPECT_TRUE(mixer.has_group("music"));
    EXPECT_FALSE(mixer.has_group("voices"));

    engine::log::set_stderr_enabled(false);
    EXPECT_FALSE(mixer.set_float("master_volume", -10));
    engine::log::set_stderr_enabled(true);
    EXPECT_FALSE(mixer.get_float("master_volume", db));
}

}  // namespace
