/*
 * Checks named sound channels and the music and effects switches on a silent audio device, with
 * time counted in frames. build() loads a small scene holding the channels, the two switches and
 * the component for stored settings, then runs one frame. The fade tests drive the player and read
 * the volume of its sources. The settings tests follow a switch's state through the settings
 * store, the mixer and the switch's two pictures. Store and mixer are reached globally, so they
 * outlast a scene and a second build() meets what the first one left.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu/temp_user_folder.hpp"
#include "game/sound/PlaySound.hpp"
#include "game/sound/player_prefs.hpp"
#include "game/sound/prepni_button.hpp"
#include "support/engine_fixture.hpp"

using nlohmann::json;

namespace {

class SoundChannels : public test_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine_->add_system<engine::TweenSystem>();
        engine_->add_system<engine::AudioSystem>(engine::AudioDeviceDesc{.silent = true});
    }
    static json channel(const char* name, float volume, bool loop = false) {
        return {
            {"name", name},
            {"components",
             json::array({{{"type", "AudioSource"}, {"clip", name}, {"volume", volume}, {"loop", loop}}})}};
    }
    static json toggle(const char* name) {
        return {{"name", name},
                {"components", json::array({{{"type", "prepni_button"}}})},
                {"children", json::array({{{"name", "obr1"}}, {{"name", "obr2"}}})}};
    }
    // Kept out of SetUp because one test must announce its expected error first and another builds
    // twice. The closing frame lets the stored settings reach the mixer before a test reads it.
    void build() {
        json objects = json::array(
            {{{"name", "Main Camera"}, {"components", json::array({{{"type", "player_prefs"}}})}},
             {{"name", "gramec"},
              {"components", json::array({{{"type", "PlaySound"}}})},
              {"children", json::array({channel("melodia2", 0.6f, true), channel("svih", 0.5f)})}},
             toggle("music_toggle"),
             toggle("sound_fx_toggle")});
        engine::SceneLoader loader(engine::TypeRegistry::global());
        engine_->scenes().set_active(
            loader.load_json({{"name", "sound_test"}, {"objects", objects}}, "sound_test.json"));
        frames(1);
    }
    game::PlaySound& player() { return *scene().find("gramec")->get_component<game::PlaySound>(); }
    engine::AudioSource& source(const char* name) { return *player().channel(name); }
    float mixer(const char* parameter) {
        float db = 0;
        engine::AudioDevice::current().mixer().get_float(parameter, db);
        return db;
    }
    // Adding 0.5 rounds to the nearest frame, so 0.75 s is 45 frames and a product just under a
    // whole number loses none.
    void seconds(double t) { frames(int(t * 60 + 0.5)); }

    test_support::TempUserFolder folder_;
};

}  // namespace

TEST_F(SoundChannels, AFadeEndsSilentThenComesBackToTheVolumeBeforeTheFirstFade) {
    build();
    player().zahraj("melodia2");
    player().fade_out("melodia2");
    seconds(0.75);
    EXPECT_NEAR(source("melodia2").volume(), 0.3f, 0.03f);
    player().fade_out("melodia2");  // a second fade while the first runs
    // Long enough for the second fade to finish. The volume must then return to 0.6, not to the
    // 0.3 or so at which that fade began.
    seconds(1.6);
    EXPECT_FALSE(source("melodia2").is_playing());
    EXPECT_FLOAT_EQ(source("melodia2").volume(), 0.6f);
}

TEST_F(SoundChannels, VolumeUpIsSilentThenRisesThenDropsToTheRememberedVolume) {
    build();
    // Differs from the 0.6 in the scene, so ending at 0.5 shows that the volume set here is the
    // one remembered. Nothing calls zahraj(), so volume_up() has to start the channel itself.
    player().hlasitost("melodia2", 0.5f);
    player().volume_up("melodia2");
    seconds(0.4);
    EXPECT_EQ(source("melodia2").volume(), 0);
    EXPECT_TRUE(source("melodia2").is_playing());
    seconds(0.35);
    EXPECT_NEAR(source("melodia2").volume(), 0.5f, 0.1f);
    seconds(0.35);
    EXPECT_FLOAT_EQ(source("melodia2").volume(), 0.5f);
}

TEST_F(SoundChannels, AMissingChannelIsReportedAndIgnored) {
    expect_error("PlaySound 'gramec' has no channel 'nic'");
    build();
    player().zahraj("nic");
    EXPECT_FALSE(player().is_playing("nic"));
}

TEST_F(SoundChannels, TheFirstRunStoresBothSettingsOnAndSetsTheMixer) {
    build();
    // The fallback of 99 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(engine::SettingsStore::global().get_int("music_volume", 99), 0);
    EXPECT_EQ(engine::SettingsStore::global().get_int("sound_fx_volume", 99), 0);
    EXPECT_TRUE(scene().find_path("music_toggle/obr1")->active_self());
    EXPECT_FALSE(scene().find_path("music_toggle/obr2")->active_self());
    EXPECT_FLOAT_EQ(mixer("music_volume"), 0);
    EXPECT_FLOAT_EQ(mixer("sound_fx_volume"), -4);
}

TEST_F(SoundChannels, MusicTurnedOffStaysOffAfterARestartOfTheGame) {
    build();
    scene().find("music_toggle")->get_component<game::prepni_button>()->prepni();
    EXPECT_EQ(engine::SettingsStore::global().get_int("music_volume"), -80);
    EXPECT_FLOAT_EQ(mixer("music_volume"), -80);

    folder_.reopen();
    // Puts the mixer back to full, so the -80 read after the second build() can only come from the
    // stored setting.
    engine::AudioDevice::current().mixer().set_float("music_volume", 0);
    build();
    EXPECT_FLOAT_EQ(mixer("music_volume"), -80);
    EXPECT_TRUE(scene().find_path("music_toggle/obr2")->active_self());
    EXPECT_FALSE(scene().find("music_toggle")->get_component<game::prepni_button>()->zapnuty);
    EXPECT_FLOAT_EQ(mixer("sound_fx_volume"), -4);
}
