#include <gtest/gtest.h>

#include "game/level/replay_runner.hpp"

using test_support::ReplayOutcome;

namespace {

class Replays : public test_support::ReplayRunTest {};

class LevelReplays : public test_support::ReplayRunTest, public ::testing::WithParamInterface<const char*> {};

}  // namespace

// Recorded runs stay valid while the levels and the physics stay as they are; re-record them when
// either changes.
TEST_P(LevelReplays, FinishTheLevelWithTheStarWithoutADeath) {
    const ReplayOutcome outcome = play_replay(test_support::replay_file(GetParam()));
    EXPECT_TRUE(outcome.expected) << outcome.line << ", furthest x " << outcome.furthest_x;
    EXPECT_EQ(outcome.stars, 1);
    EXPECT_EQ(outcome.deaths, 0);
    EXPECT_GE(outcome.score, 15);
}

INSTANTIATE_TEST_SUITE_P(Goal, LevelReplays, ::testing::Values("level001_goal.json", "level002_goal.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(Replays, ADeathOnSpikesRestartsAtTheCheckpointWithTheBankedScoreAndTheLevelIsStillFinished) {
    const ReplayOutcome outcome = play_replay(test_support::replay_file("level002_death.json"));
    EXPECT_EQ(outcome.deaths, 1);
    EXPECT_GT(outcome.banked_at_death, 0);
    EXPECT_EQ(outcome.score_after_restart, outcome.banked_at_death);
    EXPECT_TRUE(outcome.expected) << outcome.line << ", furthest x " << outcome.furthest_x;
}
