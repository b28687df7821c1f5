#pragma once
#include "app/options.hpp"

namespace engine {
class Engine;
}

namespace app {
// Adds the engine's systems in the order they run within each frame stage, and configures the
// process-wide services for this run (after the class-wide state reset, which clears them).
void add_engine_systems(engine::Engine& engine, const Options& options);
}  // namespace app
