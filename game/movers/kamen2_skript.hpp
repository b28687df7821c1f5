#pragma once
// A stone that rolls at a fixed spin of `rychlost` degrees per second, clockwise (to the right) while
// `smer` is -1. A trigger named with "otocnik" turns it back; one with "otocnik_stop" turns it back and
// leaves it to coast. It is not driven while the player is dead. A hard landing in view shakes the
// camera.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class kamen2_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float rychlost = 5;
    engine::Ref<engine::RigidBody> rb;
    float smer = -1;

    // The body on the own object.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_collision_begin(const engine::Collision& collision) override;
};

}  // namespace game
