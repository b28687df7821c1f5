#pragma once
// The player's trail: a terrain line on an object named exactly "trajo" that gains the player's
// position as a sharp point whenever the player is more than `min_vzd` from its last point (at most
// one point a frame, so fast runs space them wider). On any other object it switches itself off.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
class Terrain;
}  // namespace engine

namespace game {

class trajo_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> ja;
    engine::Ref<engine::Terrain> teren;
    float min_vzd = 2;

    void pridaj_bod();

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;
};

}  // namespace game
