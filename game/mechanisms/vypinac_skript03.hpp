#pragma once
// One-shot release switch: its target is held frozen until the button is pressed deeper than 0.2;
// `oneskorenie` seconds later the target gets its own constraints back, wakes and is forgotten, and
// the button stays in for the rest of the level.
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

class vypinac_skript03 : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::RigidBody> target;
    engine::Ref<engine::SliderJoint> joint;
    int original_constraints = 0;
    float oneskorenie = 0;
    bool released = false;
    engine::Ref<PlaySound> ps;
    float translation_zaloha = 0;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;

  private:
    void release_target();
};

}  // namespace game
