#include <gtest/gtest.h>

#include "game/level/replay_runner.hpp"

using test_support::ReplayOutcome;

namespace {

class Replays : public test_support::ReplayWorld {};

}  // namespace

// Recorded runs stay valid while the levels and the physics stay as they are; re-record them when
// either changes.
TEST_F(Replays, EachLevelIsFinishedWithTheStarWithoutADeath) {
    for (const char* file : {"level001_goal.json", "level002_goal.json"}) {
        const ReplayOutcome outcome = play_replay(test_support::replay_file(file));
        EXPECT_TRUE(outcome.reached_goal) << file << ": furthest x " << outcome.furthest_x;
        EXPECT_EQ(outcome.stars, 1) << file;
        EXPECT_EQ(outcome.deaths, 0) << file;
        EXPECT_GE(outcome.score, 15) << file;
        TearDown();
        SetUp();
    }
}

TEST_F(Replays, ADeathOnSpikesRestartsAtTheCheckpointWithTheBankedScoreAndTheLevelIsStillFinished) {
    const ReplayOutcome outcome = play_replay(test_support::replay_file("level002_death.json"));
    EXPECT_EQ(outcome.deaths, 1);
    EXPECT_GT(outcome.banked_at_death, 0);
    EXPECT_EQ(outcome.score_after_restart, outcome.banked_at_death);
    EXPECT_TRUE(outcome.reached_goal) << "furthest x " << outcome.furthest_x;
}
