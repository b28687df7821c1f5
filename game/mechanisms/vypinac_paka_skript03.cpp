/*
 * Ties a slider's motor switch to the side of the lever, using the base class for flip detection,
 * hinge drive and clicks.
 */
#include "game/mechanisms/vypinac_paka_skript03.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/slider_joint.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo vypinac_paka_skript03::describe() {
    using C = vypinac_paka_skript03;
    return engine::describe<C>("vypinac_paka_skript03")
        .field("smer_paky", &C::smer_paky)
        .field("smer_paky_zaloha", &C::smer_paky_zaloha)
        .field("target", &C::target)
        .field("povodna_poloha", &C::povodna_poloha)
        .field("ps", &C::ps);
}

void vypinac_paka_skript03::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(target), "target");
    find_lever(needs, {"spinac_on", "spinac_off"});
}

void vypinac_paka_skript03::remember_start() {
    if (target) povodna_poloha = target->object().transform().position2();
}

void vypinac_paka_skript03::vykonaj_ulohu() {
    // The switch follows the side itself and does not toggle. As the first physics step runs no
    // task, the motor keeps the state it had at the start until the first flip.
    if (target) target->set_use_motor(smer_paky < 0);
}

}  // namespace game
