/*
 * Freezes the target at activation and gives it back its freedom once, some time after a deep
 * enough press. The constraints saved by on_first_active are what release_target later restores,
 * so activation has to come first.
 */
#include "game/mechanisms/vypinac_skript03.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/slider_joint.hpp"
#include "engine/tween/tweens.hpp"
#include "game/mechanisms/switch_button.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo vypinac_skript03::describe() {
    using C = vypinac_skript03;
    return engine::describe<C>("vypinac_skript03")
        .field("target", &C::target)
        .field("joint", &C::joint)
        .field("original_constraints", &C::original_constraints)
        .field("oneskorenie", &C::oneskorenie)
        .field("released", &C::released)
        .field("ps", &C::ps)
        .field("translation_zaloha", &C::translation_zaloha);
}

void vypinac_skript03::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(target), "target");
    switch_button::find(needs, object(), joint, ps);
}

void vypinac_skript03::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!target) return;
    // Read before the freeze overwrites them; in the other order the release would restore a
    // frozen body.
    original_constraints = target->constraints();
    target->set_constraints(engine::kFreezeAll);
}

void vypinac_skript03::on_physics_step() {
    // The released flag makes this a one-shot: later steps return here. The limit itself does not
    // count, so -0.2 is ignored and -0.25 triggers.
    if (released || !target || switch_button::translation(joint) >= -0.2f) return;
    released = true;
    switch_button::click(ps, "spinac_on");
    // Belongs to the switch: a restart or destroy within the delay never runs it.
    engine::tween::call(object(), oneskorenie, [this] { release_target(); }).owned_by(*this);
}

void vypinac_skript03::release_target() {
    if (target) {
        target->set_constraints(original_constraints);
        target->wake_up();
        target.reset();
    }
    // Outside the check on purpose of order: the button is set even when the target has gone
    // during the delay.
    switch_button::hold_out(joint, false);
}

}  // namespace game
