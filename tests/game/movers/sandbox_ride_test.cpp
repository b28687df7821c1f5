// The movers' sandbox: its replay rides the slider, the ferry, the loop, the elevator and pusher and
// the one-time ride, in that order, to the goal.
#include <gtest/gtest.h>

#include "game/level/replay_runner.hpp"

namespace {

class SandboxRide : public test_support::ReplayRunTest {};

TEST_F(SandboxRide, RidesEveryMoverToTheGoal) {
    const test_support::ReplayOutcome outcome =
        play_replay(test_support::replay_file("sandbox_movers_ride.json"));
    EXPECT_TRUE(outcome.expected) << outcome.line << ", furthest x " << outcome.furthest_x;
    EXPECT_EQ(outcome.deaths, 0);
}

}  // namespace
