/*
 * Turns the options into a device description, builds the render system on that device and hands
 * the system back. The mode the finished device reports then decides whether keyboard handling for
 * the window is added too. That key system keeps a reference to the render system's device, so it
 * must not be used after the device is gone.
 */
#include "app/drawing.hpp"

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
        // Without an input system there are no keys to read and the frame passes unchanged.
        if (!input_system) return;
        const engine::Input& in = input_system->state();
        bool alt = in.key_held(engine::Key::left_alt) || in.key_held(engine::Key::right_alt);
        if (in.key_pressed(engine::Key::f11) || (alt && in.key_pressed(engine::Key::enter)))
            device_.toggle_fullscreen();
    }

  private:
    engine::RenderDevice& device_;
};

}  // namespace

engine::RenderDeviceDesc render_device_for(const Options& options, engine::ScreenSize screen) {
    engine::RenderDeviceDesc desc;
    // Both sides must be positive; otherwise the description keeps its own default size.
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
    engine::log::info("drawing: " + render.device().description());
    // The device is asked, not the options, so the keys follow the mode really in use.
    if (render.device().mode() == engine::RenderMode::window) engine.add_system<WindowKeys>(render.device());
    return render;
}

}  // namespace app
