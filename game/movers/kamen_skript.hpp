#pragma once
// A stone that rolls towards the player: each physics step a torque of `rychlost` turns it so that it
// rolls to the player's side. It rests while there is no living player. Hitting a crate ("bedna")
// makes it push twenty times harder. A hard landing in view shakes the camera.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class kamen_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float rychlost = 5;
    engine::Ref<engine::SceneObject> ja;
    engine::Ref<engine::RigidBody> rb;

    // The body on the own object.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;
    void on_collision_begin(const engine::Collision& collision) override;

  private:
    // The player's object, found again when a new player has been made.
    engine::SceneObject* player();
};

}  // namespace game
