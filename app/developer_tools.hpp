#pragma once
// The level maker's keys in the windowed game: F1 shows and hides the physics debug picture, F5
// reloads the scene file from disk, keeping the player ("ja/SoftBody") where it was.
namespace engine {
class Engine;
}

namespace app {

// Add them after the interface system: they draw over it.
void add_developer_tools(engine::Engine& engine);

}  // namespace app
