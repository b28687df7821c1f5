#pragma once
// Mover switch: a press moves the target to the mark `poloha2`, a release (after 0.5 s) back to
// `poloha1`, always at the speed that makes a full travel take `trvanie` seconds. A platform the blob
// rides should move kinematically (its RigidBody's "move_kinematically").
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class SceneNeeds;
class SceneObject;
class SliderJoint;
}  // namespace engine

namespace game {

class PlaySound;

class vypinac_skript05 : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> poloha1;
    engine::Ref<engine::SceneObject> poloha2;
    engine::Ref<PlaySound> ps;
    engine::Ref<engine::SliderJoint> joint;
    float translation_zaloha = 0;
    float trvanie = 4;

    // The target, two marks apart, and the button.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;

    // The plane distance from the target to `polo` as a share of the distance between the marks; 0
    // when the marks coincide (the move then takes no time).
    float koef_vzd(const engine::SceneObject& polo) const;

  private:
    void move_to(const engine::SceneObject& mark, double delay);
};

}  // namespace game
