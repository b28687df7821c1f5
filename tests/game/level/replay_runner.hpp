#pragma once
// Plays a recorded replay (tests/replays/) in its level, headless, until the level is won or the
// input has ended four seconds ago. Deaths and restarts happen as the replay's keys make them.
#include <string>

#include "game/level/level_world.hpp"

namespace test_support {

struct ReplayOutcome {
    bool reached_goal = false;
    int deaths = 0;
    // The banked score when the first death came, and the score once the level had come back.
    int banked_at_death = -1;
    int score_after_restart = -1;
    int score = 0;
    int stars = 0;
    float furthest_x = 0;
};

class ReplayWorld : public LevelWorld {
  protected:
    ReplayOutcome play_replay(const std::string& file);
};

std::string replay_file(const std::string& name);

}  // namespace test_support
