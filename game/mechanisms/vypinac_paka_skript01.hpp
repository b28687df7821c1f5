#pragma once
// Long push that returns by itself. Knocked to +1, the lever slides its target to local x `ciel_x` in
// 5.2 s under a rumble and a light camera shake, then snaps it back in 0.2 s and throws itself back to
// -1 with a strong torque. Knocked to -1 (by hand or by itself), the target returns at once, and 0.3 s
// later the rumble stops with a thump and a strong shake.
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "game/mechanisms/lever.hpp"

namespace game {

class vypinac_paka_skript01 : public lever {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> target;
    engine::Vec2 povodna_poloha;  // the target's local position at set-up
    float ciel_x = 357.5f;        // the target's local x at the end of the push

    // The target, the lever's own hinge, its sounds and the camera.
    void find_parts(engine::SceneNeeds& needs) override;

  protected:
    void remember_start() override;
    void vykonaj_ulohu() override;

  private:
    void push();
    void come_back();
    void throw_back();
    void end_rumble() const;
};

}  // namespace game
