#pragma once
// The unmet requirements of one component, collected as lines "path: Type needs what" for the
// scene checks of the levels and of the menu.
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

class RequirementLines {
  public:
    RequirementLines(const engine::Component& owner, std::vector<std::string>& lines)
        : owner_(owner), lines_(lines) {}

    void missing(const std::string& what);
    // Each named sound channel of the player: a child of that name with an AudioSource.
    void channels(const engine::SceneObject* player, std::initializer_list<const char*> names);

  private:
    const engine::Component& owner_;
    std::vector<std::string>& lines_;
};

}  // namespace game
