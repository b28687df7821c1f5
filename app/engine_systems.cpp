#include "app/engine_systems.hpp"

#include "app/drawing.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/services/application_services.hpp"
#include "engine/services/services_system.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {

void add_engine_systems(engine::Engine& engine, const Options& options, engine::ScreenSize screen) {
    engine::ApplicationServices::configure_global({.headless = options.headless});
    // Headless runs move only by replays; on the desktop the mouse also presses the touch buttons.
    engine.add_system<engine::InputSystem>(
        engine::InputSystemDesc{.read_devices = !options.headless, .mouse_as_touch = !options.headless});
    engine.add_system<engine::PhysicsSystem>();
    engine.add_system<engine::TweenSystem>();
    engine.add_system<engine::AudioSystem>(engine::AudioDeviceDesc{.silent = options.headless});
    engine.add_system<engine::ServicesSystem>();
    add_drawing(engine, options, screen);
    engine.add_system<engine::UiSystem>();
}

}  // namespace app
