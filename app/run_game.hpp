#pragma once
#include "app/options.hpp"

namespace app {
// Sets up the engine and its systems, loads the first scene and runs frames. Returns the exit status.
int run_game(const Options& options);
}  // namespace app
