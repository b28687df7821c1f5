#pragma once
// Motor reverser: every change of side negates the hinge motor speed of `target1` and `target2`
// (each when set), and clicks.
#include "engine/core/type_info_fwd.hpp"
#include "game/mechanisms/lever.hpp"

namespace game {

class vypinac_paka_skript02 : public lever {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::HingeJoint> target1;
    engine::Ref<engine::HingeJoint> target2;

    // The lever's own hinge and clicks.
    void find_parts(engine::SceneNeeds& needs) override;

  protected:
    void vykonaj_ulohu() override;
    bool clicks_on_flip() const override { return true; }
};

}  // namespace game
