/*
 * Takes a level without a player through its start, pause, failure, success, restart and
 * departure, by key taps and by direct calls on the level controller. Each test begins with the
 * scene opened in SetUp and reads back texts, time scale, sound volume and the static fields of
 * _game and _menu, which outlive a scene. A test that expects a new scene first waits for
 * copy_prepared(), which takes real time, and then steps frames in wait_for_swap(). Pointers to a
 * replaced scene are compared by address and not followed.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_game.hpp"
#include "game/level/level_world.hpp"
#include "game/menu/_menu.hpp"
#include "game/player/respawn_jelly.hpp"
#include "game/sound/PlaySound.hpp"

using game::_game;
using game::_menu;

namespace {

class LevelFlow : public test_support::LevelWorld {
  protected:
    void SetUp() override {
        LevelWorld::SetUp();
        open_flow_scene();
    }
    float anchored_y(const char* path) {
        return scene().find_path(path)->get_component<engine::RectTransform>()->anchored_position().y;
    }
    std::string text(const char* path) {
        return scene().find_path(path)->get_component<engine::Label>()->text();
    }
    float time_scale() { return engine_->time().time_scale; }
};

}  // namespace

TEST_F(LevelFlow, StartClearsTheResultFlagsWritesTheTextsAndFadesTheCoverIn) {
    EXPECT_TRUE(_menu::ukaz_hned_levelky);
    EXPECT_EQ(text("Canvas/level_txt"), "level 3");
    engine::SceneObject* cover = scene().find_path("Canvas_zakrytie/zakrytie");
    EXPECT_TRUE(cover->active_self());
    // 2.3 s outlasts the fade, which ends with the cover object switched off and not merely
    // transparent.
    seconds(2.3);
    EXPECT_FALSE(cover->active_self());
    EXPECT_FALSE(scene().find("options_menu", true)->active_self());
    ASSERT_TRUE(copy_prepared());
    EXPECT_FALSE(_menu::ao3->failed()) << _menu::ao3->error();
    frames(2);
    EXPECT_EQ(_menu::ao3->progress(), 0.9f) << "the copy waits, held";
}

TEST_F(LevelFlow, RestartKeyIsIgnoredAt0_1SecondsAndRestartsAt0_3) {
    const engine::Scene* first = &scene();
    seconds(0.1);
    tap(engine::Key::r);
    // The copy is not waited for here; what matters is that a full second of frames passes without
    // a restart.
    EXPECT_FALSE(wait_for_swap(first, 1.0));
    // With the second spent waiting above, the next tap comes about 0.1 + 1.0 + 0.2 = 1.3 s into
    // the level, well past the time in which the key is ignored.
    seconds(0.2);
    ASSERT_TRUE(copy_prepared());
    tap(engine::Key::r);
    ASSERT_TRUE(wait_for_swap(first, 1.0));
    EXPECT_EQ(scene().name(), "level003");
    EXPECT_NE(_game::cas_hry, 0);
}

TEST_F(LevelFlow, SpaceDoesNothingInPlayRestartsOnFailureAndLeavesOnSuccess) {
    seconds(0.5);
    // The copy is ready before the first tap, so a scene that stays shows that the key was ignored
    // and not that the restart was still waiting for its load.
    ASSERT_TRUE(copy_prepared());
    const engine::Scene* first = &scene();
    tap(engine::Key::space);
    EXPECT_FALSE(wait_for_swap(first, 1.0));

    // Two different values, so that falling back from 9 to the banked 4 can be seen.
    _game::score_respawn = 4;
    _game::score = 9;
    level().failed_prid();
    EXPECT_TRUE(_game::failed_vybehlo);
    EXPECT_EQ(_game::score, 4) << "back to the banked score";
    EXPECT_EQ(text("Canvas/score_txt"), "<sprite=1>4");
    tap(engine::Key::space);
    ASSERT_TRUE(wait_for_swap(first, 1.0));
    // The new scene needs a frame for its start to clear the flags; the score is static and
    // carries over the restart.
    frames(1);
    EXPECT_FALSE(_game::failed_vybehlo) << "a level start clears the flags";
    EXPECT_EQ(_game::score, 4);

    // The new level again ignores keys at first and prepares a copy of its own, so both waits are
    // repeated.
    seconds(0.5);
    ASSERT_TRUE(copy_prepared());
    // The address is taken anew, because the scene behind the earlier pointer has been replaced.
    const engine::Scene* second = &scene();
    level().well_done_prid();
    tap(engine::Key::space);
    ASSERT_TRUE(wait_for_swap(second, 1.0));
    EXPECT_EQ(scene().name(), "_scene_medzi");
    EXPECT_EQ(_menu::scena_po_medziscene, "_menu");
}

TEST_F(LevelFlow, RestartOnTheSuccessScreenStartsTheLevelAfresh) {
    seconds(0.5);
    // All three start above zero, so that the clearing below is visible. After a failure the
    // banked score would be kept; after a success nothing is.
    _game::score = 7;
    _game::score_respawn = 5;
    _game::stars = 1;
    ASSERT_TRUE(copy_prepared());
    level().well_done_prid();
    const engine::Scene* first = &scene();
    tap(engine::Key::r);
    // Read before the swap is waited for: the frame of the tap has already set the flag and
    // cleared the counts.
    EXPECT_TRUE(game::respawn_jelly::totalny_restart_levelky);
    EXPECT_EQ(_game::score, 0);
    EXPECT_EQ(_game::score_respawn, 0);
    EXPECT_EQ(_game::stars, 0);
    EXPECT_TRUE(wait_for_swap(first, 1.0));
}

TEST_F(LevelFlow, EscapePausesUnderThePanelAndEscapeAgainResumes) {
    seconds(0.5);
    const char* column[] = {"Canvas/level_txt", "Canvas/score_txt", "Canvas/stars_txt"};
    float column_y[3];
    for (int i = 0; i < 3; ++i) column_y[i] = anchored_y(column[i]);
    tap(engine::Key::escape);
    EXPECT_TRUE(level().options_menu_prislo);
    // The heads-up column stays put beside the panel.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(anchored_y(column[i]), column_y[i]) << column[i];
    // The pause follows the panel by 0.1 s, and 8 frames at 60 a second are about 0.13 s.
    frames(8);
    EXPECT_EQ(time_scale(), 0);
    EXPECT_EQ(engine::AudioDevice::current().master_volume(), 0);
    // P works the same switch as Escape. Time and sound are back within the frame of this tap,
    // without the delay that pausing has.
    tap(engine::Key::p);
    EXPECT_FALSE(level().options_menu_prislo);
    EXPECT_EQ(time_scale(), 1);
    EXPECT_EQ(engine::AudioDevice::current().master_volume(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(anchored_y(column[i]), column_y[i]) << column[i];
    EXPECT_FALSE(scene().find("options_menu", true)->active_self());
}

TEST_F(LevelFlow, LookingAwayPausesUnderThePanelUntilThePlayerResumes) {
    seconds(0.5);
    engine_->system<engine::InputSystem>()->inject(engine::FocusLostEvent{});
    frames(1);
    EXPECT_TRUE(level().options_menu_prislo);
    EXPECT_EQ(time_scale(), 0) << "paused at once, not after the panel's delay";
    EXPECT_EQ(engine::AudioDevice::current().master_volume(), 0);
    // No event tells the game that the focus came back; three seconds simply pass, and the pause
    // lasts until the key below.
    seconds(3);
    EXPECT_EQ(time_scale(), 0) << "coming back does not resume by itself";
    engine_->system<engine::InputSystem>()->inject(engine::FocusLostEvent{});
    frames(1);
    EXPECT_TRUE(level().options_menu_prislo) << "a second look away leaves the pause as it is";
    tap(engine::Key::escape);
    EXPECT_FALSE(level().options_menu_prislo);
    EXPECT_EQ(time_scale(), 1);
    EXPECT_EQ(engine::AudioDevice::current().master_volume(), 1);
}

TEST_F(LevelFlow, EscapeOnAResultsScreenStillPauses) {
    seconds(0.5);
    level().failed_prid();
    tap(engine::Key::escape);
    // Past the 0.1 s delay, as in the pause during play.
    frames(8);
    EXPECT_EQ(time_scale(), 0);
}

TEST_F(LevelFlow, ClosingThePanelWithin0_1SecondsCallsOffThePause) {
    seconds(0.5);
    tap(engine::Key::escape);
    tap(engine::Key::escape);
    // The two taps take two frames, about 0.03 s. Ten more pass the 0.1 s mark, where a pause that
    // had not been called off would stop the time.
    frames(10);
    EXPECT_EQ(time_scale(), 1);
}

TEST_F(LevelFlow, ARestartPressedBeforeTheCopyIsHeldStillEndsInAFreshCopy) {
    // Pressed by a button in the first 0.1 s: the copy's load begins during the fade to black.
    const engine::Scene* first = &scene();
    // Calls the button's handler directly, so the early time in which the restart key is ignored
    // does not apply. The request has to be remembered until the copy is ready.
    level().restart_btn_click();
    seconds(0.2);
    ASSERT_TRUE(copy_prepared());
    EXPECT_TRUE(wait_for_swap(first, 1.0));
    EXPECT_EQ(scene().name(), "level003");
}

TEST_F(LevelFlow, LeavingWithoutTheIntermediateSceneLogsAndKeepsPlaying) {
    expect_error("_scene_medzi.json: cannot open file");
    seconds(0.5);
    ASSERT_TRUE(copy_prepared());  // its worker reads the data folder too
    const engine::Scene* first = &scene();
    level().nacitaj_scenu_medzi("_menu");
    // The real data has "_scene_medzi"; a data folder without it must not bring the game down.
    engine::paths::set_data_dir(scene_folder_.string());
    // The data folder was changed after the request and before these frames, so the intermediate
    // scene is looked for in a folder that does not have it.
    EXPECT_FALSE(wait_for_swap(first, 1.0));
    // The destination is recorded by the request itself and stays set although the load failed.
    EXPECT_EQ(_menu::scena_po_medziscene, "_menu");
}

TEST_F(LevelFlow, ALevelOpenedDirectlyPlaysItsThemeOnItsOwnPlayer) {
    frames(2);
    auto* own = scene().find_path("Canvas/gramec")->get_component<game::PlaySound>();
    EXPECT_TRUE(own->is_playing("melodia4")) << "level 3: the third theme";
    EXPECT_FALSE(own->is_playing("melodia2"));
}

TEST_F(LevelFlow, AThemeStartedFromTheMapKeepsPlayingThroughRestarts) {
    engine::SceneObject& keeper = scene().create_object("gramec_melodia");
    // Without this the object and its music would go with the old scene at the first restart.
    keeper.set_keep_alive(true);
    auto& music = keeper.add_component<game::PlaySound>();
    for (const char* theme : {"melodia2", "melodia3", "melodia4"}) {
        // Each theme is a child of the keeper named after its clip, the name under which the
        // player is asked for it below.
        auto& source = scene().create_object(theme, &keeper).add_component<engine::AudioSource>();
        source.set_clip(theme);
        source.set_loop(true);
    }
    _menu::ps_melodia = &music;
    _menu::hrana_levelka = 3;
    // The level as it starts from the map.
    level().zahraj_melodiu_game();
    ASSERT_TRUE(music.is_playing("melodia4"));
    // Kept for comparison: a theme stopped and started again would play on other voices, so equal
    // ones at the end mean it ran on through both restarts.
    const auto voices = music.channel("melodia4")->voices();
    for (int restart = 0; restart < 2; ++restart) {
        // Gets past the time after a level start in which the restart key is ignored.
        seconds(0.3);
        ASSERT_TRUE(copy_prepared());
        const engine::Scene* before = &scene();
        tap(engine::Key::r);
        ASSERT_TRUE(wait_for_swap(before, 1.0));
        frames(2);
    }
    ASSERT_TRUE(_menu::ps_melodia);
    EXPECT_EQ(_menu::ps_melodia->channel("melodia4")->voices(), voices) << "never restarted";
    // The scene's own player must stay silent, or the theme would sound twice.
    EXPECT_FALSE(
        scene().find_path("Canvas/gramec")->get_component<game::PlaySound>()->is_playing("melodia4"));
}
