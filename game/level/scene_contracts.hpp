#pragma once
// What the game's behaviour classes require of the scene they are placed in: the children, paths,
// components and sound channels they look up by name. A scene that breaks one of these plays wrong
// or not at all, so levels are checked before a player ever sees them (a test runs over every scene
// file; the program's scene check prints the same lines).
//
// Each line names the object path, the class and what is missing, e.g.
//   "Main Camera: _game needs the object "Canvas/gramec" with PlaySound".
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

std::vector<std::string> unmet_scene_requirements(const engine::Scene& scene);

}  // namespace game
