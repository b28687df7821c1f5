/*
 * Passes each flip seen by the base class on to two hinge motors.
 */
#include "game/mechanisms/vypinac_paka_skript02.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo vypinac_paka_skript02::describe() {
    using C = vypinac_paka_skript02;
    return engine::describe<C>("vypinac_paka_skript02")
        .field("smer_paky", &C::smer_paky)
        .field("smer_paky_zaloha", &C::smer_paky_zaloha)
        .field("target1", &C::target1)
        .field("target2", &C::target2)
        .field("ps", &C::ps);
}

void vypinac_paka_skript02::find_parts(engine::SceneNeeds& needs) {
    find_lever(needs, {"spinac_on", "spinac_off"});
}

void vypinac_paka_skript02::vykonaj_ulohu() {
    // The new speed comes from the present one, not from the lever's side: 50 becomes -50 and,
    // after the next flip, 50 again. A motor at 0 stays at 0.
    lever_parts::reverse(target1);
    lever_parts::reverse(target2);
}

}  // namespace game
