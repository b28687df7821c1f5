#include "app/drawing.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_system.hpp"

namespace app {
namespace {

// Fullscreen on and off from the keyboard, read from the input of the frame.
class WindowKeys : public engine::System {
  public:
    explicit WindowKeys(engine::RenderDevice& device) : device_(device) {}
    void poll_input(engine::Engine& engine) override {
        auto* input_system = engine.system<engine::InputSystem>();
        if (!input_system) return;
        const engine::Input& in = input_system->state();
        bool alt = in.key_held(engine::Key::left_alt) || in.key_held(engine::Key::right_alt);
        if (in.key_pressed(engine::Key::f11) || (alt && in.key_pressed(engine::Key::enter)))
            device_.toggle_fullscreen();
    }

  private:
    engine::RenderDevice& device_;
};

std::runtime_error no_window(const std::string& why) {
    return std::runtime_error(why + "; --headless runs without one");
}

}  // namespace

void require_display() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw no_window(std::string("no display to show a window on (") + SDL_GetError() + ")");
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "none";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (name == "offscreen" || name == "dummy")
        throw no_window("no display to show a window on (video driver " + name + ")");
}

engine::RenderDeviceDesc render_device_for(const Options& options, engine::ScreenSize screen) {
    engine::RenderDeviceDesc desc;
    if (screen.width > 0 && screen.height > 0) {
        desc.width = screen.width;
        desc.height = screen.height;
    }
    if (options.headless)
        desc.mode = options.screenshot.empty() ? engine::RenderMode::none : engine::RenderMode::offscreen;
    return desc;
}

engine::RenderSystem& add_drawing(engine::Engine& engine, const Options& options, engine::ScreenSize screen) {
    auto& render = engine.add_system<engine::RenderSystem>(
        std::make_unique<engine::RenderDevice>(render_device_for(options, screen)));
    // A display that cannot open a window would leave the game drawing offscreen, unseen.
    if (!options.headless && render.device().mode() != engine::RenderMode::window)
        throw no_window("no window could be opened");
    engine::log::info("drawing: " + render.device().description());
    if (render.device().mode() == engine::RenderMode::window) engine.add_system<WindowKeys>(render.device());
    return render;
}

}  // namespace app
