#pragma once
// A trampoline: a top plate ("trampolina_rb") on a slider joint whose motor, set in the scene, drives
// it up. Pressed below 55% of its rest height with the player's centre within 2 units of the top
// ("trampolina_rb/vrch"), the motor fires and stays on until 0.25 s after the press last held. The
// drawn spring ("trampolina_obr") stretches along its own x axis with the press.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
class SceneObject;
class SliderJoint;
}  // namespace engine

namespace game {

class trampolina_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::SceneObject> obr;
    engine::Ref<engine::SceneObject> vrch;
    float vrch_y1 = 0;
    float vrch_y2 = 0;
    float stlacenie = 1;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;

  private:
    // Along the trampoline's own y axis, between the top marker and the drawn spring.
    float height() const;
    void fire();

    engine::Ref<engine::SliderJoint> slider_;
};

}  // namespace game
