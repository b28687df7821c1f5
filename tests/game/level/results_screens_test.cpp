/*
 * Drives the level's two end screens by calling the goal and death handlers directly, then lets
 * game time pass and looks at scores, saved progress and the positions and scales of the
 * interface. finish() sets the played level, score and star and lowers both end flags before it
 * reports the goal, so one test can finish several levels in turn. The timed checks depend on
 * elapsed time adding up across the calls to seconds().
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_game.hpp"
#include "game/level/level_world.hpp"
#include "game/menu/_menu.hpp"

using game::_game;
using game::_menu;

namespace {

class ResultsScreens : public test_support::LevelWorld {
  protected:
    void SetUp() override {
        LevelWorld::SetUp();
        open_flow_scene();
        seconds(0.3);
    }
    // Finishes level `played` (as if chosen from the map) with this score and star.
    void finish(int played, int score, int stars) {
        _menu::hrana_levelka = played;
        _game::score = score;
        _game::stars = stars;
        _game::well_done_vybehlo = false;
        _game::failed_vybehlo = false;
        level().well_done_prid();
    }
    engine::SceneObject& well_done(const char* path) {
        return *scene().find_path(std::string("Canvas/well_done/") + path);
    }
};

}  // namespace

TEST_F(ResultsScreens, FinishingTheNewestLevelUnlocksTheNextOnceAndSaves) {
    _menu::levelka = 3;
    finish(3, 5, 0);
    EXPECT_EQ(_menu::levelka, 4);
    EXPECT_TRUE(_menu::ukaz_animaciu_cesty);
    EXPECT_EQ(engine::SettingsStore::global().get_int("levelka"), 4);
    // Lowered by hand so that the second finish can show it stays down: level 3 is no longer the
    // newest, as 4 is unlocked.
    _menu::ukaz_animaciu_cesty = false;
    finish(3, 5, 0);
    EXPECT_EQ(_menu::levelka, 4);
    EXPECT_FALSE(_menu::ukaz_animaciu_cesty);

    // 20 is the last level, so finishing it has nothing further to unlock.
    _menu::levelka = 20;
    finish(20, 5, 0);
    EXPECT_EQ(_menu::levelka, 20);
}

TEST_F(ResultsScreens, ResultsOnlyImprove) {
    finish(2, 12, 0);
    finish(2, 8, 1);
    // Level 2 is at index 1. The best score and the star are kept separately, here from different
    // runs: 12 from the first, the star from the second.
    EXPECT_EQ(_menu::pole_score[1], 12);
    EXPECT_EQ(_menu::pole_hviezdy[1], 1);
}

TEST_F(ResultsScreens, ALevelOpenedDirectlySavesNothing) {
    // Level 0 stands for a level not chosen from the map: the screen appears, but neither the
    // store nor the score table is touched.
    finish(0, 9, 1);
    EXPECT_TRUE(_game::well_done_vybehlo);
    EXPECT_TRUE(well_done("").active_self());
    EXPECT_FALSE(engine::SettingsStore::global().has_key("levelka"));
    EXPECT_EQ(_menu::pole_score, std::vector<int>(20, 0));
}

TEST_F(ResultsScreens, SecondGoalOrDeathAfterTheGoalChangesNothing) {
    finish(0, 3, 0);
    level().failed_prid();
    EXPECT_FALSE(_game::failed_vybehlo);
    EXPECT_EQ(_game::score, 3);
}

TEST_F(ResultsScreens, ACountUpOf30ShowsEveryNumberOverSixTenthsOfASecond) {
    finish(0, 30, 0);
    auto* counter = well_done("score_anim_txt").get_component<engine::Label>();
    // 0.31 of 0.6 s is just over half, so about 15 of 30; the second step ends at 0.62 s, past the
    // end.
    seconds(0.31);
    EXPECT_NEAR(level().score_anim, 15, 1);
    seconds(0.31);
    EXPECT_EQ(level().score_anim, 30);
    EXPECT_EQ(counter->text(), "<sprite=1>30");
}

TEST_F(ResultsScreens, ButtonsComeHalfASecondAfterTheCelebrationWithoutAStarAndLaterWithOne) {
    struct Case {
        int stars;
        double buttons_at;
    };
    for (const Case c : {Case{0, 1.0}, Case{1, 1.4}}) {
        finish(0, 0, c.stars);
        auto& restart = well_done("buttons/restart_btn");
        seconds(0.2);
        // In the second round this also shows that finishing again hides the buttons the first
        // round brought up.
        EXPECT_EQ(restart.transform().local_scale().x, 0) << "hidden until it pops in";
        // Together with the 0.2 s above this stops 0.05 s before the mark, at 0.95 s or 1.35 s;
        // the next 0.1 s crosses it.
        seconds(c.buttons_at - 0.25);
        EXPECT_EQ(restart.transform().local_scale().x, 0) << c.stars;
        seconds(0.1);
        // The restart button pops 1.5 s after the applause, the continue button 1.8 s after.
        seconds(1.5 + 0.25);
        EXPECT_GT(restart.transform().local_scale().x, 0.5f) << c.stars;
        EXPECT_EQ(well_done("buttons/continue_btn").transform().local_scale().x, 0) << c.stars;
        seconds(0.6);
        EXPECT_GT(well_done("buttons/continue_btn").transform().local_scale().x, 0.5f) << c.stars;
    }
}

TEST_F(ResultsScreens, TheStarFallsIntoItsSlotOnlyWhenTaken) {
    auto* star = well_done("hviezdy/hviezda_obr").get_component<engine::RectTransform>();
    // Read before finish(), which moves the star up to 1000.
    const float slot_y = star->anchored_position().y;
    finish(0, 0, 1);
    seconds(0.5);
    EXPECT_EQ(star->anchored_position().y, 1000) << "above the screen until the celebration";
    seconds(1.0);
    EXPECT_FLOAT_EQ(star->anchored_position().y, slot_y);
    EXPECT_NEAR(star->object().transform().local_scale().x, 1, 1e-4);
}

TEST_F(ResultsScreens, WithoutAStarTheStarStaysAboveTheScreen) {
    finish(0, 0, 0);
    seconds(2);
    EXPECT_EQ(well_done("hviezdy/hviezda_obr").get_component<engine::RectTransform>()->anchored_position().y,
              1000);
}

TEST_F(ResultsScreens, TheFailureScreenSetsTheScoreBackAndBringsItsButtonsUp) {
    _menu::hrana_levelka = 2;
    _game::score = 11;
    _game::score_respawn = 6;
    level().failed_prid();
    // The 5 points gained since the banked 6 are lost.
    EXPECT_EQ(_game::score, 6);
    EXPECT_TRUE(engine::SettingsStore::global().has_key("levelka")) << "progress written unchanged";
    auto* row = scene().find_path("Canvas/failed/buttons")->get_component<engine::RectTransform>();
    EXPECT_EQ(row->anchored_position().y, -500);
    seconds(1.4);
    EXPECT_FLOAT_EQ(row->anchored_position().y, -129);
    EXPECT_FLOAT_EQ(
        scene().find_path("Canvas/failed")->get_component<engine::RectTransform>()->anchored_position().x, 0);
}
