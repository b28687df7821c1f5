#pragma once
// --overview FILE: the whole level in one PNG, from its left border to its right border (the scene
// objects "border_left" and "border_right", the guides the level camera keeps its view between), as
// tall as everything the level camera draws there, at most 8192 pixels wide (or --overview-width),
// with checkpoints, coins, the star and the goal marked. Drawn offscreen by the software renderer
// after the level's first frame, so the player stands where it starts; no display is needed.
// A scene without both borders is drawn across everything its camera draws.
#include "app/options.hpp"

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kOverviewMaxWidth = 8192;

// The engine holds the loaded scene, whose first frame has not run yet. Returns the exit status.
int write_overview(engine::Engine& engine, const Options& options);

}  // namespace app
