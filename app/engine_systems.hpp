#pragma once
#include "app/options.hpp"
#include "engine/input/replay.hpp"

namespace engine {
class Engine;
}

namespace app {
// Adds the engine's systems in the order they run within each frame stage, and configures the
// process-wide services for this run (after the class-wide state reset, which clears them). A screen
// size (a replay's) sets the size of the window or the headless screen; 0 x 0 keeps the default.
void add_engine_systems(engine::Engine& engine, const Options& options, engine::ScreenSize screen = {});
}  // namespace app
