#pragma once
// The web build's side of the program (compiled only by emscripten). The browser owns the page's
// loop: the game hands it one frame at a time and never blocks the main thread.
#include <memory>

#include "app/options.hpp"

namespace engine {
class Engine;
}

namespace app {

// Keeps the settings store in the browser's storage, so progress survives a reload. Call after the
// class-wide state is reset and before the first scene loads (scenes read the store when they wake).
void use_browser_storage();

// Asks the browser to call one frame per animation frame (real time between them, or fixed 1/60 s
// when headless) and never returns to the caller. It keeps the engine: the caller's stack does not
// survive the return to the browser. Scene loads stay on the main thread. After options.frames
// frames or a quit request the program ends.
[[noreturn]] void run_frames_in_browser(std::unique_ptr<engine::Engine> engine, const Options& options);

}  // namespace app
