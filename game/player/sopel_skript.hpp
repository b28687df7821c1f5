#pragma once
// A stretchy strand: four small bodies on the children "kolajder1" to "kolajder4", drawn as the terrain
// shape on the strand's own object through their positions. The strand's name contains "sopel"; the
// lethal contact treats it specially. After every frame's updates the shape follows the bodies.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
class Terrain;
}  // namespace engine

namespace game {

class sopel_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::RigidBody> rb1, rb2, rb3, rb4;
    engine::Ref<engine::Terrain> teren;
    std::vector<engine::Vec2> polohy;
    float delta = 0.1f;
    float delta_original = 0;

    // Finds the bodies and the shape and flings the free end outward along the strand.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void after_frame() override;
};

}  // namespace game
