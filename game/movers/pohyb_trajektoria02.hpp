#pragma once
// Moves its object along the path drawn by its parent once the player's central point comes within
// `min_vzd` of the trigger point `spustac`: `pocet_cyklov` passes at a steady speed, each restarting at
// the beginning of the route, the first `oneskorenie` seconds after the trigger; then it rests at the
// route's end. It triggers once (`min_vzd` becomes -1); before that, and without a player, it only
// spins. It waits at the start of its route. See path_mover for the route.
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/movers/path_mover.hpp"

namespace game {

class pohyb_trajektoria02 : public path_mover {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> spustac;
    float min_vzd = 2;
    int pocet_cyklov = 1;
    float oneskorenie = 0.4f;

    // The path on the parent and the trigger point, a setting the scene makes.
    void find_parts(engine::SceneNeeds& needs) override;
    // Builds the route and starts the passes.
    void Start2();

    void on_first_active() override;
    void on_frame() override;
};

}  // namespace game
