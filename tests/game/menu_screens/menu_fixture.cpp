/*
 * Builds an engine with the systems the menu uses and drives it from a test. Setup and each
 * restart go through the same assembly of systems, so both starts behave alike. Scenes are loaded
 * on request, and input is either injected as events, which take effect over the following frames,
 * or sent straight to a button. The drawing device belongs to the fixture and the render system
 * only refers to it, so the engine has to be destroyed first whenever either is replaced.
 */
#include "game/menu_screens/menu_fixture.hpp"

#include <cstdlib>

#include "engine/audio/audio_system.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/services/application_services.hpp"
#include "engine/services/services_system.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/notices.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/menu/_menu.hpp"

namespace test_support {

void MenuSceneTest::SetUp() {
    EngineTest::SetUp();
    // Has to be set before a scene is opened, since scenes are looked up in the data folder; the
    // template cache is emptied so that nothing built by an earlier test is reused.
    engine::paths::set_data_dir(WOBBLE_TEST_DATA_DIR);
    engine::SceneLoader::clear_template_cache();
    add_systems();
}

void MenuSceneTest::add_systems() {
    // Background loads build on the main thread: a test's frames take no real time to wait in.
    engine_->scenes().set_threaded(false);
    engine::ApplicationServices::configure_global({.headless = true});
    input_ = &engine_->add_system<engine::InputSystem>(engine::InputSystemDesc{.read_devices = false});
    engine_->add_system<engine::PhysicsSystem>();
    engine_->add_system<engine::TweenSystem>();
    engine_->add_system<engine::AudioSystem>(engine::AudioDeviceDesc{.silent = true});
    // Drawing is off unless a size was asked for or the shots folder is set. Without a size, the
    // device keeps the default width and height.
    const bool drawing = offscreen_width_ > 0 || std::getenv("WOBBLE_MENU_SHOTS") != nullptr;
    engine::RenderDeviceDesc screen{.mode =
                                        drawing ? engine::RenderMode::offscreen : engine::RenderMode::none};
    if (offscreen_width_ > 0) {
        screen.width = offscreen_width_;
        screen.height = offscreen_height_;
    }
    device_ = std::make_unique<engine::RenderDevice>(screen);
    render_ = &engine_->add_system<engine::RenderSystem>(*device_);
    engine_->add_system<engine::UiSystem>();
    engine_->add_system<engine::NoticeSystem>();
    engine_->add_system<engine::ServicesSystem>();
}

void MenuSceneTest::TearDown() {
    // The engine goes first because its render system holds a reference to the device.
    engine_.reset();
    device_.reset();
    EngineTest::TearDown();
}

void MenuSceneTest::open(const std::string& scene) {
    engine_->scenes().load_now(scene);
}

// The order matters: the old engine goes before the class-wide state is reset, so its objects
// cannot touch the fresh state, and the store is reopened before the new scene reads it.
void MenuSceneTest::restart(const std::string& scene) {
    engine_.reset();
    engine::TypeRegistry::global().reset_all_class_state();
    folder_.reopen();
    engine_ = std::make_unique<engine::Engine>();
    add_systems();
    open(scene);
}

void MenuSceneTest::draw_offscreen(int width, int height, const std::string& scene) {
    offscreen_width_ = width;
    offscreen_height_ = height;
    restart(scene);
}

// For level 5 this saves 6 as the newest level and leaves the map's edge at 5. The three fields at
// the end are set after restart(), which would reset them, and before the first frame runs.
void MenuSceneTest::back_from_first_win(int level) {
    game::_menu::levelka = level + 1;
    game::_menu::uloz_hru();
    restart();
    game::_menu::hrana_levelka = level;
    game::_menu::ukaz_animaciu_cesty = true;
    game::_menu::ukaz_hned_levelky = true;
}

// Tries the full path first, then the fallback. "lev002/btn" splits into "lev002" and "btn"; a
// name without a slash is searched for whole. It throws when nothing is found, so the reference
// returned always points at an object.
engine::SceneObject& MenuSceneTest::find(const std::string& path) {
    auto* found = scene().find_path(path);
    if (!found) {
        // "lev002/btn": the first segment anywhere in the scene, the rest below it.
        const auto slash = path.find('/');
        found = scene().find(path.substr(0, slash), true);
        if (found && slash != std::string::npos) found = found->find(path.substr(slash + 1));
    }
    if (!found) throw std::runtime_error("no scene object " + path);
    return *found;
}

// Looked up on each call, because a restart or a scene change replaces the object; do not keep the
// reference across one.
game::_menu& MenuSceneTest::menu() {
    return *find("Canvas").get_component<game::_menu>();
}

void MenuSceneTest::click(const std::string& path) {
    auto* button = find(path).get_component<engine::Button>();
    if (!button) throw std::runtime_error("no button on " + path);
    button->click();
}

// Down and up each get a frame of their own, so the game sees a press and then a release.
void MenuSceneTest::press(engine::Key key) {
    input_->inject(engine::KeyEvent{key, true});
    frames(1);
    input_->inject(engine::KeyEvent{key, false});
    frames(1);
}

void MenuSceneTest::pointer_down(engine::Vec2 screen) {
    // The move comes before the button, so the press lands at the new position.
    input_->inject(engine::MouseMoveEvent{screen});
    input_->inject(engine::MouseButtonEvent{engine::MouseButton::left, true});
    frames(1);
}

void MenuSceneTest::pointer_move(engine::Vec2 screen) {
    input_->inject(engine::MouseMoveEvent{screen});
    frames(1);
}

void MenuSceneTest::pointer_up() {
    input_->inject(engine::MouseButtonEvent{engine::MouseButton::left, false});
    frames(1);
}

// Runs a frame only when shots are on, so a test must not count on it to move time forward.
void MenuSceneTest::shot(const std::string& name) {
    const char* folder = std::getenv("WOBBLE_MENU_SHOTS");
    if (!folder) return;
    render_->capture_next_frame(std::string(folder) + "/" + name + ".png");
    frames(1);
}

}  // namespace test_support
