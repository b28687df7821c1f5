#include "game/level/replay_runner.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/replay.hpp"
#include "game/player/move_controller.hpp"

namespace test_support {

std::string replay_file(const std::string& name) {
    std::string file = WOBBLE_TEST_FIXTURES_DIR;
    file += "/../replays/";
    file += name;
    return file;
}

ReplayOutcome ReplayWorld::play_replay(const std::string& file) {
    engine::Replay replay = engine::read_replay(file);
    // The level's held copy is built on the main thread, so the swap after a restart lands on the
    // same frame in every run.
    engine_->scenes().set_threaded(false);
    open(replay.scene);
    const int last = replay.last_frame();
    engine_->system<engine::InputSystem>()->play(std::move(replay));
    ReplayOutcome outcome;
    bool was_failed = false;
    for (int frame = 0; frame < last + 240 && !game::_game::well_done_vybehlo; ++frame) {
        frames(1);
        if (game::_game::failed_vybehlo && !was_failed && ++outcome.deaths == 1)
            outcome.banked_at_death = game::_game::score_respawn;
        if (!game::_game::failed_vybehlo && was_failed && outcome.score_after_restart < 0)
            outcome.score_after_restart = game::_game::score;
        was_failed = game::_game::failed_vybehlo;
        outcome.furthest_x = std::max(outcome.furthest_x, game::move_controller::poloha_max_x);
    }
    outcome.reached_goal = game::_game::well_done_vybehlo;
    outcome.score = game::_game::score;
    outcome.stars = game::_game::stars;
    return outcome;
}

}  // namespace test_support
