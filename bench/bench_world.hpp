#pragma once
// A headless game engine for benchmarks: every type registered, class state reset, the systems a level
// needs (no drawing), saved progress in a temporary folder, and the given scene loaded.
#include <memory>
#include <string>

#include "engine/core/engine.hpp"

namespace bench {
std::unique_ptr<engine::Engine> headless_game(const std::string& scene);
}
