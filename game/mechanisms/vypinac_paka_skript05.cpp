/*
 * Sets a slider's direction a moment after each flip, through a delayed call tied to the target.
 * The call reads smer_paky and the motor speed when it runs, not when it is queued.
 */
#include "game/mechanisms/vypinac_paka_skript05.hpp"

#include <cmath>

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/slider_joint.hpp"
#include "engine/tween/tweens.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo vypinac_paka_skript05::describe() {
    using C = vypinac_paka_skript05;
    return engine::describe<C>("vypinac_paka_skript05")
        .field("smer_paky", &C::smer_paky)
        .field("smer_paky_zaloha", &C::smer_paky_zaloha)
        .field("target", &C::target)
        .field("ps", &C::ps);
}

void vypinac_paka_skript05::find_parts(engine::SceneNeeds& needs) {
    if (needs.setting(bool(target), "target")) slider_ = needs.component<engine::SliderJoint>(target.get());
    find_lever(needs, {"spinac_on"});
}

void vypinac_paka_skript05::vykonaj_ulohu() {
    play("spinac_on");
    if (!target) return;
    // Dropping the pending call restarts the 0.35 s wait at every flip.
    engine::tween::cancel(*target);
    // The side is read when the call runs, so only the last of two quick flips counts.
    engine::tween::call(*target, 0.35, [this] {
        // The sign comes from the side alone: a speed of -3 becomes 3 at side +1 and stays -3 at
        // side -1.
        if (slider_) lever_parts::set_speed(*slider_, smer_paky * std::abs(slider_->motor().speed));
    }).owned_by(*this);
}

}  // namespace game
