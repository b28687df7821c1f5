#pragma once
// A rolling cube (or wheel): torque spins it up to `max_angular_vel` degrees per second in either
// direction, and a trigger whose object's name holds "zastavovac" stops the drive for the level.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class pohyb_kocky_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::RigidBody> rb;
    float max_angular_vel = 100;
    float torque = 1000;

    // The body on the own object.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
