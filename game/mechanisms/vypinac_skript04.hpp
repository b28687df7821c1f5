#pragma once
// Timed slider-motor switch: a press runs the slider motor on the target's object at `motor_speed`
// and keeps the button in; after `cas_navratu` seconds the motor runs back at -`motor_speed` and the
// button springs out.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
class SliderJoint;
}  // namespace engine

namespace game {

class PlaySound;

class vypinac_skript04 : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::RigidBody> target;
    engine::Ref<engine::SliderJoint> joint;
    float motor_speed = 0;
    engine::Ref<PlaySound> ps;
    float translation_zaloha = 0;
    float cas = -1;
    bool stlacene = false;
    float cas_navratu = 5;

    // The button and the slider joint on the target's object.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;

  private:
    engine::Ref<engine::SliderJoint> target_slider_;
};

}  // namespace game
