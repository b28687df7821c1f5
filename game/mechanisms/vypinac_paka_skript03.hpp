#pragma once
// Slider motor switch: leaning to -1 switches the `target` slider's motor on, leaning to +1 switches
// it off; every change clicks.
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "game/mechanisms/lever.hpp"

namespace game {

class vypinac_paka_skript03 : public lever {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SliderJoint> target;
    engine::Vec2 povodna_poloha;  // where the target's object stood at set-up

    // The slider, the lever's own hinge and clicks.
    void find_parts(engine::SceneNeeds& needs) override;

  protected:
    void remember_start() override;
    void vykonaj_ulohu() override;
    bool clicks_on_flip() const override { return true; }
};

}  // namespace game
