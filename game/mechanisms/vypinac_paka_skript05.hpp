#pragma once
// Slider direction with a delay: 0.35 s after a change of side the slider motor on the target's object
// runs towards the lever's side (its speed's size kept). Two quick flips make one change, the last.
#include "engine/core/type_info_fwd.hpp"
#include "game/mechanisms/lever.hpp"

namespace game {

class vypinac_paka_skript05 : public lever {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> target;

    // The slider on the target's object, the lever's own hinge and click.
    void find_parts(engine::SceneNeeds& needs) override;

  protected:
    void vykonaj_ulohu() override;

  private:
    engine::Ref<engine::SliderJoint> slider_;
};

}  // namespace game
