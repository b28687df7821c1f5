// The rotators' sandbox played by its replay: the run reaches the goal, and on the way the cube met
// its stopper and the last stone its stop marker.
#include <gtest/gtest.h>

#include <string>

#include "game/level/replay_runner.hpp"

using nlohmann::json;

namespace {

class SandboxRotators : public test_support::ReplayRunTest {
  protected:
    static bool enabled(const json& dump, const std::string& path, const std::string& type) {
        for (const json& object : dump["objects"]) {
            if (object["path"] != path) continue;
            for (const json& component : object["components"])
                if (component["type"] == type) return component["enabled"];
        }
        ADD_FAILURE() << path << " has no " << type;
        return false;
    }
};

TEST_F(SandboxRotators, ReplayWorksEachPieceAndReachesTheGoal) {
    const test_support::ReplayOutcome outcome =
        play_replay(test_support::replay_file("sandbox_rotators_goal.json"));
    EXPECT_TRUE(outcome.expected) << outcome.line << ", furthest x " << outcome.furthest_x;
    EXPECT_EQ(outcome.deaths, 0);
    EXPECT_FALSE(enabled(outcome.dump, "kocka", "pohyb_kocky_skript"))
        << "the stopper ended the cube's drive";
    EXPECT_FALSE(enabled(outcome.dump, "kamen_stop", "kamen2_skript"));
    EXPECT_TRUE(enabled(outcome.dump, "kamen_patrol", "kamen2_skript"));
}

}  // namespace
