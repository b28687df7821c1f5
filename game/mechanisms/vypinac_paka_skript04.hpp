#pragma once
// Lift: leaning to +1 raises the target to `target_deltay` above its start height, leaning to -1 lowers
// it back, each move taking |target_deltay| / 3 s from wherever the target is. The camera shakes
// lightly and a rumble plays until the target arrives with a thump. A target that should carry what
// stands on it moves kinematically (its RigidBody's "move_kinematically").
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "game/mechanisms/lever.hpp"

namespace game {

class vypinac_paka_skript04 : public lever {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> target;
    float target_deltay = 0;
    engine::Vec2 povodna_poloha;  // the target's world position at set-up

    // The target, the lever's own hinge, its sounds and the camera.
    void find_parts(engine::SceneNeeds& needs) override;
    // End the shake of a move whose target or lever has gone.
    void on_physics_step() override;
    void on_destroy() override;

  protected:
    void remember_start() override;
    void vykonaj_ulohu() override;

  private:
    void arrive();

    bool moving_ = false;
};

}  // namespace game
