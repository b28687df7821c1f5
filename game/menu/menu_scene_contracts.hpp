#pragma once
// What the menu's and the intermediate scene's classes look up by name: the menu's screens and
// panels, the twenty map items and their parts, the singer's face and voices, the clouds' borders, the
// preloader's bar and the consent dialog. Lines read like the level checks':
//   "Canvas: _menu needs the object "Canvas/levelky/mapa/levs/lev007/cesta" with Terrain".
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

// Unmet requirements of every menu class present in the scene (none when the scene holds none).
std::vector<std::string> unmet_menu_requirements(const engine::Scene& scene);

}  // namespace game
