/*
 * Supplies the steps that level tests share: opening a scene, reaching its controller, tapping
 * keys and waiting for a load or a scene change.
 */
#include "game/level/level_world.hpp"

#include <unistd.h>
#include <chrono>
#include <thread>

#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "game/level/flow_scene.hpp"
#include "game/menu/_menu.hpp"

namespace test_support {

void LevelWorld::TearDown() {
    // The world goes first, while the folder its scene was read from still exists.
    PlayerWorld::TearDown();
    if (!scene_folder_.empty()) std::filesystem::remove_all(scene_folder_);
}

void LevelWorld::open_flow_scene() {
    // The process id keeps test processes running side by side out of each other's folder.
    scene_folder_ = std::filesystem::temp_directory_path() / ("wobble-level-" + std::to_string(::getpid()));
    open(write_flow_scene(scene_folder_));
}

void LevelWorld::open(const std::string& scene_name) {
    // Opened directly rather than from the map: a win saves nothing and says so.
    if (game::_menu::hrana_levelka == 0) expect_error("hrana_levelka= 0 => neukladam");
    engine_->scenes().load_now(scene_name);
    frames(1);
}

game::_game& LevelWorld::level() {
    return *engine::Camera::main(scene())->object().get_component<game::_game>();
}

void LevelWorld::tap(engine::Key key) {
    auto* input = engine_->system<engine::InputSystem>();
    input->inject(engine::KeyEvent{key, true});
    frames(1);
    // The release is only queued here and is taken up by the next frame that is stepped.
    input->inject(engine::KeyEvent{key, false});
}

bool LevelWorld::copy_prepared() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // No frames run in this loop, so the level must already have begun its load, or the wait ends
    // with false after 10 s.
    while (!game::_menu::ao3 || !game::_menu::ao3->prepared()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

bool LevelWorld::wait_for_swap(const engine::Scene* before, double limit) {
    // Counted in frames of 1/60 s: a limit of 1.0 allows 60 of them.
    for (int i = 0; i < int(limit * 60); ++i) {
        frames(1);
        if (&scene() != before) return true;
    }
    return false;
}

}  // namespace test_support
