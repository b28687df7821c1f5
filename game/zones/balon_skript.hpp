#pragma once
// A balloon on a string. The balloon is a soft body of at least 8 ring points on this object (its
// gravity scale set below 0 in the scene, so it rises); beside it (a child of the same parent) the
// string's end "bod_balon01" carries a rigid body and a fixed joint. At the first physics step the
// joint is tied to the balloon's bottom point, point 7 of the soft body's list (the list begins with
// the central point, so with 8 ring points 7 is the bottom one); every step that point is turned with
// the balloon, so the string hangs from its knot however the balloon sways.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class FixedJoint;
class RigidBody;
class SceneNeeds;
class SoftBody;
}  // namespace engine

namespace game {

class balon_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    static constexpr int kBottomPoint = 7;

    engine::Ref<engine::RigidBody> spodok_rb;
    engine::Ref<engine::SoftBody> jelly;
    engine::Ref<engine::RigidBody> snura01;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;

  private:
    engine::Ref<engine::FixedJoint> uzol_;
};

}  // namespace game
