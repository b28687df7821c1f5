#pragma once
// A hinge that turns step by step: every `medzipauza` seconds its limit window opens by `uhol` degrees,
// so the motor set up in the scene turns it on by that much and stops against the new limit. The sign
// of `uhol` is the direction. Steps begin after the level's first second.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class HingeJoint;
class SceneNeeds;
}  // namespace engine

namespace game {

class postupna_rotacia : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float uhol = 90;
    float medzipauza = 2;
    float cas = 0;

    // The hinge joint on the own object, its motor set up in the scene.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;

  private:
    engine::Ref<engine::HingeJoint> hinge_;
};

}  // namespace game
