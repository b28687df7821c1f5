#pragma once
// Push switch: while the button is in, its target is pushed up with a force of 3000; while it is out,
// pulled down by `return_speed`. Quiet for the first 0.5 s of a level.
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

class vypinac_skript01 : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::RigidBody> target;
    engine::Ref<engine::SliderJoint> joint;
    engine::Ref<PlaySound> ps;
    float translation_zaloha = 0;
    float return_speed = 0;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;
};

}  // namespace game
