/*
 * Runs a game frame by frame on the fixture's engine and gathers what happened into a
 * ReplayOutcome. play_replay only fills in options and hands them to run, which watches the game's
 * static flags and scores after each frame, then reads the final values and dumps the scene. SetUp
 * prepares the first run; a test that runs again calls start_afresh first, or the earlier run's
 * engine, class state and saved progress would carry over.
 */
#include "game/level/replay_runner.hpp"

#include <algorithm>

#include "app/game_run.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene_dump.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/physics_materials.hpp"
#include "game/level/_game.hpp"
#include "game/player/move_controller.hpp"

namespace test_support {

std::string replay_file(const std::string& name) {
    std::string file = WOBBLE_TEST_FIXTURES_DIR;
    file += "/../replays/";
    file += name;
    return file;
}

std::string first_difference(const nlohmann::json& a, const nlohmann::json& b) {
    // diff gives a JSON Patch whose first operation holds the path: {"x":1} and {"x":2} give "/x:
    // 1 against 2". A side without a value at that path shows "nothing".
    const nlohmann::json patch = nlohmann::json::diff(a, b);
    if (patch.empty()) return "";
    const nlohmann::json::json_pointer where(patch[0]["path"].get<std::string>());
    return patch[0]["path"].get<std::string>() + ": " + (a.contains(where) ? a[where].dump() : "nothing") +
           " against " + (b.contains(where) ? b[where].dump() : "nothing");
}

void ReplayRunTest::SetUp() {
    EngineTest::SetUp();
    engine::paths::set_data_dir(WOBBLE_TEST_DATA_DIR);
    engine::SceneLoader::clear_template_cache();
    engine::PhysicsMaterials::reset();
    user_folder_.emplace();
}

void ReplayRunTest::start_afresh() {
    // The old engine goes first, so its objects are gone before the class state they may touch is
    // reset; the new one is built last, on the reset state.
    engine_.reset();
    engine::TypeRegistry::global().reset_all_class_state();
    engine::PhysicsMaterials::reset();
    user_folder_.reset();
    user_folder_.emplace();
    engine_ = std::make_unique<engine::Engine>();
}

ReplayOutcome ReplayRunTest::play_replay(const std::string& file, app::Expected expect) {
    app::Options options;
    options.replay = file;
    options.expect = expect;
    return run(options);
}

ReplayOutcome ReplayRunTest::run(app::Options options, const std::function<void(app::GameRun&)>& between) {
    options.headless = true;
    app::GameRun game_run(*engine_, options);
    ReplayOutcome outcome;
    bool was_failed = false;
    while (!game_run.over()) {
        if (between) between(game_run);
        game_run.run_frame();
        // The count rises last in the condition, so only when the flag goes up; a second death
        // makes it 2 and leaves the first banked score alone.
        if (game::_game::failed_vybehlo && !was_failed && ++outcome.deaths == 1)
            outcome.banked_at_death = game::_game::score_respawn;
        if (!game::_game::failed_vybehlo && was_failed && outcome.score_after_restart < 0)
            outcome.score_after_restart = game::_game::score;
        was_failed = game::_game::failed_vybehlo;
        outcome.furthest_x = std::max(outcome.furthest_x, game::move_controller::poloha_max_x);
    }
    if (!game_run.save_recording()) ADD_FAILURE() << "the recording " << options.record << " was not written";
    if (game_run.expectation()) {
        outcome.expected = game_run.expectation()->met();
        outcome.line = game_run.expectation()->line();
    }
    outcome.score = game::_game::score;
    outcome.stars = game::_game::stars;
    outcome.dump = engine::dump_scene(engine_->scene());
    return outcome;
}

}  // namespace test_support
