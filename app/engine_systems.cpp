#include "app/engine_systems.hpp"

#include "app/developer_tools.hpp"
#include "app/drawing.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/services/application_services.hpp"
#include "engine/services/services_system.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/notices.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {
namespace {

// A browser lets a page make sound only after the player's first tap or key (before it, every sound
// started logs a warning): the web build plays silently until then and opens the output at that
// frame (app/web_main.cpp).
#ifdef __EMSCRIPTEN__
constexpr bool kOutputWaitsForThePlayer = true;
#else
constexpr bool kOutputWaitsForThePlayer = false;
#endif

}  // namespace

void add_engine_systems(engine::Engine& engine, const Options& options, engine::ScreenSize screen) {
    if (!options.headless) require_display();
    engine::ApplicationServices::configure_global({.headless = options.headless});
    // Headless runs move only by replays; on the desktop the mouse also presses the touch buttons.
    engine.add_system<engine::InputSystem>(
        engine::InputSystemDesc{.read_devices = !options.headless, .mouse_as_touch = !options.headless});
    engine.add_system<engine::PhysicsSystem>();
    engine.add_system<engine::TweenSystem>();
    engine.add_system<engine::AudioSystem>(
        engine::AudioDeviceDesc{.silent = options.headless || kOutputWaitsForThePlayer});
    engine.add_system<engine::ServicesSystem>();
    add_drawing(engine, options, screen);
    engine.add_system<engine::UiSystem>();
    engine.add_system<engine::NoticeSystem>();
    if (!options.headless) add_developer_tools(engine);
}

}  // namespace app
