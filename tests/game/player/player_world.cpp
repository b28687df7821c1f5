/*
 * Sets up the engine for player tests and builds their scenes as JSON, sent through the same
 * loader and type registry that create components by name. SetUp comes first, then build or
 * build_flat, and only then the accessors, which look up the current scene's objects. Key events
 * are injected into the input system and take effect as frames run. A second build makes another
 * scene active, so references taken from the earlier one must be fetched again.
 */
#include "game/player/player_world.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_materials.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/player/Awesome2DCamera.hpp"

using nlohmann::json;

namespace test_support {

void PlayerWorld::SetUp() {
    EngineTest::SetUp();
    engine::paths::set_data_dir(WOBBLE_TEST_DATA_DIR);
    // Materials are reached through static calls, so they are reset here to keep one test's
    // changes from the next.
    engine::PhysicsMaterials::reset();
    engine_->add_system<engine::InputSystem>(engine::InputSystemDesc{.read_devices = false});
    engine_->add_system<engine::PhysicsSystem>();
    engine_->add_system<engine::TweenSystem>();
    engine_->add_system<engine::AudioSystem>(engine::AudioDeviceDesc{.silent = true});
}

json PlayerWorld::ground(const std::string& name, const json& outline) {
    return {
        {"name", name},
        {"tag", "poda"},
        {"layer", "poda"},
        {"components",
         json::array({{{"type", "Terrain"}, {"closed", true}, {"collider", true}, {"points", outline}}})}};
}

json PlayerWorld::flat_ground() {
    return ground("zem", json::array({{-60, -5}, {400, -5}, {400, 0}, {-60, 0}}));
}

json PlayerWorld::player(engine::Vec2 at) {
    return {{"template", "ja"}, {"name", "ja"}, {"position", {at.x, at.y}}};
}

void PlayerWorld::build(const json& objects, const std::string& scene_name) {
    json all = json::array();
    all.push_back({{"name", "Main Camera"},
                   {"tag", "MainCamera"},
                   {"position", {0, 0, -10}},
                   {"components", json::array({{{"type", "Camera"}, {"orthographic_size", 6}},
                                               {{"type", "_game"}},
                                               {{"type", "Awesome2DCamera"}}})}});
    // The borders stand 10 units inside the ends of flat_ground, at -60 and 400.
    all.push_back({{"name", "border_left"}, {"position", {-50, 0}}});
    all.push_back({{"name", "border_right"}, {"position", {390, 0}}});
    all.push_back({{"name", "EventSystem"}});
    // The test's objects go last and keep their order, which decides which of them starts first.
    for (const json& o : objects) all.push_back(o);
    // This scene is built here, not read from a file: the level's held copy of itself cannot load.
    expect_error("scene load failed: " + scene_name + ".json: cannot open file");
    engine::SceneLoader loader(engine::TypeRegistry::global());
    engine_->scenes().set_active(
        loader.load_json({{"name", scene_name}, {"objects", all}}, scene_name + ".json"));
}

void PlayerWorld::build_flat() {
    build(json::array({flat_ground(), player({0, 1.1f})}));
    settle();
}

game::move_controller& PlayerWorld::controller() {
    // Needs a scene that already holds a player, since the result of the search is dereferenced
    // unchecked.
    return *scene().find_component<game::move_controller>();
}

engine::RigidBody& PlayerWorld::centre() {
    return *game::move_controller::centrum_rb;
}

game::Awesome2DCamera& PlayerWorld::camera_work() {
    return *scene().find_component<game::Awesome2DCamera>();
}

void PlayerWorld::key(engine::Key k, bool down) {
    engine_->system<engine::InputSystem>()->inject(engine::KeyEvent{k, down});
}

void PlayerWorld::settle() {
    // At least the first half second: the start-up shrink and its block on resizing are over.
    frames(30);
    // Up to 150 more frames make 3 s in all. It stops early once the blob touches something and
    // its centre is slower than 0.05, and otherwise returns when the time is up.
    for (int i = 0; i < 150; ++i) {
        frames(1);
        if (game::move_controller::centrum_rb && controller().pocet_dotykov > 0 &&
            centre().velocity().length() < 0.05f)
            return;
    }
}

}  // namespace test_support
