/*
 * Sets up and takes down the engine around a test. The class-wide state is reset on both sides, so
 * nothing leaks in from an earlier test or out to the next.
 */
#include "support/engine_fixture.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/registration/register_engine_types.hpp"
#include "game/register_game_types.hpp"
#include "support/probe.hpp"

namespace test_support {

std::string fixture(const std::string& relative) {
    return std::string(WOBBLE_TEST_FIXTURES_DIR) + "/" + relative;
}

void EngineTest::SetUp() {
    engine::log::set_stderr_enabled(false);
    engine::paths::set_data_dir(WOBBLE_TEST_FIXTURES_DIR);
    engine::SceneLoader::clear_template_cache();
    // The layers come from the real data folder, although the data folder was just set to the
    // fixtures.
    engine::Layers::load(std::string(WOBBLE_TEST_DATA_DIR) + "/layers.json");
    auto& registry = engine::TypeRegistry::global();
    engine::register_engine_types(registry);
    game::register_game_types(registry);
    registry.add<Probe>();
    registry.reset_all_class_state();
    engine_ = std::make_unique<engine::Engine>();
}

void EngineTest::TearDown() {
    // The engine goes first, so that errors logged during its destruction are still caught by the
    // check.
    engine_.reset();
    log_errors_.check();
    engine::TypeRegistry::global().reset_all_class_state();
    engine::paths::set_data_dir(WOBBLE_TEST_DATA_DIR);
    engine::log::set_stderr_enabled(true);
}

}  // namespace test_support
