#pragma once
// Delayed hinge-motor switch: `oneskorenie` seconds after a press the hinge motor on the target's
// object turns at `motor_speed`, after a release at `return_speed`. Each change of state replaces the
// change still waiting. Quiet for the first 0.5 s of a level.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class HingeJoint;
class RigidBody;
class SceneNeeds;
class SliderJoint;
}  // namespace engine

namespace game {

class PlaySound;

class vypinac_skript02 : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::RigidBody> target;
    engine::Ref<engine::SliderJoint> joint;
    float motor_speed = 0;
    float return_speed = 0;
    bool released = false;
    engine::Ref<PlaySound> ps;
    float translation_zaloha = 0;
    float oneskorenie = 0;

    // The button and the hinge joint on the target's object.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;

  private:
    void set_hinge_speed_later(float speed);

    engine::Ref<engine::HingeJoint> hinge_;
};

}  // namespace game
