/*
 * Checks the level's result flags and counters, which are static members of _game and so can be
 * read without a level object. The first result reported, goal or death, shuts out the other until
 * reset_class_state clears them.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "game/level/_game.hpp"
#include "support/engine_fixture.hpp"

using game::_game;

class LevelState : public test_support::EngineTest {};

TEST_F(LevelState, StartsClearedBeforeAnyLevel) {
    EXPECT_FALSE(_game::well_done_vybehlo);
    EXPECT_FALSE(_game::failed_vybehlo);
    EXPECT_EQ(_game::score, 0);
    EXPECT_EQ(_game::score_respawn, 0);
    EXPECT_EQ(_game::stars, 0);
    EXPECT_FLOAT_EQ(_game::cas_hry, 0);
    EXPECT_FLOAT_EQ(_game::original_timescale, 1);
}

TEST_F(LevelState, ResultsAreExclusiveAndComeOnce) {
    auto& level = scene().create_object("Main Camera").add_component<_game>();
    level.failed_prid();
    EXPECT_TRUE(_game::failed_vybehlo);
    level.well_done_prid();
    EXPECT_FALSE(_game::well_done_vybehlo) << "a goal after death changes nothing";

    // Without this the death above would still stand and the goal below would be ignored.
    _game::reset_class_state();
    level.well_done_prid();
    level.failed_prid();
    EXPECT_TRUE(_game::well_done_vybehlo);
    EXPECT_FALSE(_game::failed_vybehlo) << "a death after the goal changes nothing";
}
