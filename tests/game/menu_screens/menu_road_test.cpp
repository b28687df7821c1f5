// The whole road once: menu, map, level 1 played and finished, back on the map with the path to
// level 2 growing, the walk there, and level 2 started; the progress checked in the saved file.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "game/level/_game.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu/stored_int_array.hpp"
#include "game/menu_screens/menu_fixture.hpp"

using game::_menu;

namespace {

// Drives the game through simulated frames, clicks and a few direct calls on the level, as one
// sequence in which each step needs the state left by the one before. `reach` polls the active
// scene's name, so the steps do not depend on exact loading times. Progress is parsed from the
// settings file itself, so a value held just in memory would fail the test.
class MenuRoad : public test_support::MenuSceneTest {
  protected:
    // Frames until the scene of that name is active (at most `limit` seconds).
    bool reach(const std::string& name, double limit = 6) {
        // The default limit gives 360 frames. The name is tested before each step, so a scene that
        // is already active costs none.
        for (int i = 0; i < int(limit * 60) && scene().name() != name; ++i) frames(1);
        return scene().name() == name;
    }
    nlohmann::json saved_file() {
        std::ifstream in(engine::paths::user_dir() + "/" + engine::SettingsStore::kFileName);
        return nlohmann::json::parse(in);
    }
};

}  // namespace

TEST_F(MenuRoad, LevelOneFinishedUnlocksLevelTwoOnTheMapAndOnDisk) {
    open("_menu");
    seconds(1);
    click("Canvas_gdpr/gdpr_menu/okno/yes_btn");
    click("Canvas/play_btn");
    seconds(1);
    ASSERT_TRUE(menu().levelky_ukazane);
    click("Canvas/play2_btn");
    // Waiting for the in-between scene first proves that the way leads through it; waiting for the
    // level alone would pass either way.
    ASSERT_TRUE(reach("_scene_medzi"));
    ASSERT_TRUE(reach("level001"));
    seconds(1);

    auto* level = scene().find_component<game::_game>();
    ASSERT_NE(level, nullptr);
    // Both are static and must be set before the level is finished. The different values, 25 and
    // 1, keep a mix-up of the two saved arrays from passing.
    game::_game::score = 25;
    game::_game::stars = 1;
    level->well_done_prid();
    seconds(5);
    level->continue_btn_click();
    ASSERT_TRUE(reach("_scene_medzi"));
    ASSERT_TRUE(reach("_menu"));

    const auto saved = saved_file();
    EXPECT_EQ(saved["ints"]["levelka"], 2);
    const auto stars = game::stored_int_array::decode(saved["strings"]["pole_hviezdy"].get<std::string>());
    const auto scores = game::stored_int_array::decode(saved["strings"]["pole_score"].get<std::string>());
    ASSERT_EQ(stars.size(), 20u);
    EXPECT_EQ(stars[0], 1);
    EXPECT_EQ(scores[0], 25);
    EXPECT_EQ(saved["ints"]["gdpr_ukazane"], 1) << "the consent answer reached the disk with the save";

    seconds(0.5);
    EXPECT_TRUE(menu().levelky_ukazane) << "back from a level the menu opens on the map";
    EXPECT_EQ(menu().akt, 1);
    EXPECT_FALSE(find("lev002").active_self()) << "level 2 appears once its path has grown";
    seconds(3);
    EXPECT_TRUE(find("lev002").active_self());
    EXPECT_TRUE(find("lev002/znacka").active_self());

    click("lev002/btn");
    seconds(4);
    EXPECT_EQ(menu().akt, 2);
    click("Canvas/play2_btn");
    ASSERT_TRUE(reach("level002", 8));
}
