/*
 * Arms itself one second after first becoming active, then compares the names of entering objects
 * with its list and passes a match on to the player found through move_controller::jelly.
 */
#include "game/player/mracivec_skript.hpp"

#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo mracivec_skript::describe() {
    return engine::describe<mracivec_skript>("mracivec_skript")
        .field("zaciatky_mien", &mracivec_skript::zaciatky_mien)
        .field("detekcia_zapnuta", &mracivec_skript::detekcia_zapnuta);
}

void mracivec_skript::on_first_active() {
    engine::tween::call(object(), 1.0, [this] { detekcia_zapnuta = true; }).owned_by(*this);
}

void mracivec_skript::on_trigger_enter(engine::Collider& other) {
    if (!detekcia_zapnuta || !move_controller::jelly) return;
    move_controller* player = move_controller::jelly->get_component<move_controller>();
    if (!player) return;
    // find matches anywhere in the name, not just at its start: "saw" also matches "big_saw".
    // Several matching parts call zamrac_sa several times, which changes nothing further.
    for (const std::string& part : zaciatky_mien)
        if (other.object().name().find(part) != std::string::npos) player->zamrac_sa();
}

}  // namespace game
