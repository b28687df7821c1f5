#pragma once
// The game as `wobble --headless` runs it, for benchmarks: every type registered, class state reset,
// the program's own systems (app::add_engine_systems with headless options: input, physics, tween,
// silent audio, services, drawing without a device, interface), saved progress in a temporary
// folder, and the given scene loaded.
#include <memory>
#include <string>

#include "engine/core/engine.hpp"

namespace bench {
// Frames then run with Engine::run_frames (1/60 s each, as the headless program runs them).
// `drawn`: into an offscreen 1280x720 frame on SDL's software renderer, as `--screenshot` draws.
std::unique_ptr<engine::Engine> headless_game(const std::string& scene, bool drawn = false);
}  // namespace bench
