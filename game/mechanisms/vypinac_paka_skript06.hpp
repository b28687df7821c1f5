#pragma once
// Reverser with alternating speeds: every change of side negates the hinge motors of `target1` and
// `target2` (each when set), then turns each of `rev1`..`rev4` round: against its start direction at
// half its start speed, back in its start direction at the full start speed, and so on.
#include "engine/core/type_info_fwd.hpp"
#include "game/mechanisms/lever.hpp"

namespace game {

class vypinac_paka_skript06 : public lever {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::HingeJoint> target1;
    engine::Ref<engine::HingeJoint> target2;
    engine::Ref<engine::HingeJoint> rev1;
    engine::Ref<engine::HingeJoint> rev2;
    engine::Ref<engine::HingeJoint> rev3;
    engine::Ref<engine::HingeJoint> rev4;
    float rev_speed1 = 0;
    float rev_speed2 = 0;
    float rev_speed3 = 0;
    float rev_speed4 = 0;

    // The four reversible joints, the lever's own hinge and clicks.
    void find_parts(engine::SceneNeeds& needs) override;

    // Turns `rev` round against the start speed recorded for its slot (0 when no slot holds it).
    void reverzni_motor(engine::HingeJoint& rev);

  protected:
    void remember_start() override;
    void vykonaj_ulohu() override;
    bool clicks_on_flip() const override { return true; }
};

}  // namespace game
