/*
 * Builds a ready-to-run game in a fixed order: process-wide settings first, then the registered
 * types and their class state, then an engine with its systems, and the scene last. Only the
 * engine belongs to the caller; the settings and the registry outlive it, and the next call sets
 * them again.
 */
#include "bench_world.hpp"

#include <unistd.h>

#include <filesystem>

#include "app/engine_systems.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/registration/register_engine_types.hpp"
#include "game/register_game_types.hpp"

namespace bench {

std::unique_ptr<engine::Engine> headless_game(const std::string& scene, bool drawn) {
    engine::log::set_enabled(false);
    engine::paths::set_data_dir(WOBBLE_BENCH_DATA_DIR);
    // The process id keeps benchmarks running side by side out of each other's saved progress.
    engine::paths::set_user_dir(
        (std::filesystem::temp_directory_path() / ("wobble-bench-" + std::to_string(::getpid()))).string());
    engine::Layers::load(engine::paths::data("layers.json"));
    // A fixed seed, so repeated runs start from the same random sequence.
    engine::random::seed(1);
    auto& registry = engine::TypeRegistry::global();
    engine::register_engine_types(registry);
    game::register_game_types(registry);
    registry.reset_all_class_state();
    auto e = std::make_unique<engine::Engine>();
    app::Options options;
    options.headless = true;
    if (drawn) options.screenshot = "drawn.png";  // picks the offscreen device; nothing is written
    app::add_engine_systems(*e, options);
    e->scenes().load_now(scene);
    return e;
}

}  // namespace bench
