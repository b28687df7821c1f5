#pragma once
// How a run draws: in a window (the GPU renderer when there is one), into an offscreen surface
// (headless runs asked for a screenshot: SDL's software renderer, the same pixels every run), or not
// at all (other headless runs).
#include "app/options.hpp"
#include "engine/input/replay.hpp"
#include "engine/render/render_device.hpp"

namespace engine {
class Engine;
class RenderSystem;
}  // namespace engine

namespace app {

// screen: the size to draw at (0 x 0: the default).
engine::RenderDeviceDesc render_device_for(const Options& options, engine::ScreenSize screen);
// Adds the render system with its device, then the window keys (F11 or Alt+Enter: fullscreen).
// Add it after the input system and before the interface system, whose canvases draw over the cameras.
engine::RenderSystem& add_drawing(engine::Engine& engine, const Options& options, engine::ScreenSize screen);

}  // namespace app
