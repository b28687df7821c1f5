/*
 * Opens several real level scenes and checks the state a player first sees: the position, the
 * heads-up texts and the hidden result screens. One test body runs once for each scene name listed
 * at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/ui/label.hpp"
#include "game/level/level_world.hpp"
#include "game/player/move_controller.hpp"

using test_support::LevelWorld;

namespace {

class LevelScenes : public LevelWorld, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(LevelScenes, OpensWithThePlayerAtTheFirstCheckpointAndTheHeadsUpTexts) {
    open(GetParam());
    frames(30);
    auto* player = scene().find_component<game::move_controller>();
    ASSERT_NE(player, nullptr);
    // Half a second of physics may shift the body, so any x from -13.5 to -10.5 passes.
    EXPECT_NEAR(player->transform().position().x, -12, 1.5);
    auto* level_txt = scene().find_path("Canvas/level_txt")->get_component<engine::Label>();
    // Index 7 is the last character of the name: "level002" gives '2' and so "level 2". This holds
    // for levels 1 to 9 with names of this length.
    EXPECT_EQ(level_txt->text(), std::string("level ") + char('0' + (GetParam()[7] - '0')));
    EXPECT_EQ(scene().find_path("Canvas/score_txt")->get_component<engine::Label>()->text(), "<sprite=1>0");
    EXPECT_EQ(scene().find_path("Canvas/stars_txt")->get_component<engine::Label>()->text(), "<sprite=2>");
    EXPECT_FALSE(scene().find_path("Canvas/failed")->active_self());
    EXPECT_FALSE(scene().find_path("Canvas/well_done")->active_self());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScenes, ::testing::Values("level001", "level002", "level007"));
