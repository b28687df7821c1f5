#include "bench_world.hpp"

#include <unistd.h>

#include <filesystem>

#include "engine/audio/audio_system.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/registration/register_engine_types.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/register_game_types.hpp"

namespace bench {

std::unique_ptr<engine::Engine> headless_game(const std::string& scene) {
    engine::log::set_enabled(false);
    engine::paths::set_data_dir(WOBBLE_BENCH_DATA_DIR);
    engine::paths::set_user_dir(
        (std::filesystem::temp_directory_path() / ("wobble-bench-" + std::to_string(::getpid()))).string());
    engine::Layers::load(engine::paths::data("layers.json"));
    auto& registry = engine::TypeRegistry::global();
    engine::register_engine_types(registry);
    game::register_game_types(registry);
    registry.reset_all_class_state();
    auto e = std::make_unique<engine::Engine>();
    e->add_system<engine::InputSystem>(engine::InputSystemDesc{.read_devices = false});
    e->add_system<engine::PhysicsSystem>();
    e->add_system<engine::TweenSystem>();
    e->add_system<engine::AudioSystem>(engine::AudioDeviceDesc{.silent = true});
    e->scenes().load_now(scene);
    return e;
}

}  // namespace bench
