#pragma once
// A tipper: every `interval` seconds the hinge motor set up in the scene turns the other way.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class HingeJoint;
class SceneNeeds;
}  // namespace engine

namespace game {

class preklapacka_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float interval = 3;
    float cas = 0;

    // The hinge joint on the own object, its motor set up in the scene.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;

  private:
    engine::Ref<engine::HingeJoint> hinge_;
};

}  // namespace game
