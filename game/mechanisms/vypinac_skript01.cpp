/*
 * Converts the position of the button's slider joint into a vertical force on the target, applied
 * again on every physics step. Activation resolves the parts once; from then on each step compares
 * the current translation with the one kept from the step before, which is how a change of side is
 * noticed and clicked.
 */
#include "game/mechanisms/vypinac_skript01.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/slider_joint.hpp"
#include "game/mechanisms/switch_button.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo vypinac_skript01::describe() {
    using C = vypinac_skript01;
    return engine::describe<C>("vypinac_skript01")
        .field("target", &C::target)
        .field("joint", &C::joint)
        .field("ps", &C::ps)
        .field("translation_zaloha", &C::translation_zaloha)
        .field("return_speed", &C::return_speed);
}

void vypinac_skript01::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(target), "target");
    switch_button::find(needs, object(), joint, ps);
}

void vypinac_skript01::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void vypinac_skript01::on_physics_step() {
    if (switch_button::level_time() < 0.5 || !target) return;
    const float t = switch_button::translation(joint);
    if (t < 0) {
        target->add_force({0, 3000});
        // translation_zaloha still holds the previous step's value here, so only a crossing
        // clicks: 0.1 then -0.1 does, -0.1 then -0.2 does not.
        if (translation_zaloha > 0) switch_button::click(ps, "spinac_on");
    } else {
        if (return_speed != 0) target->add_force({0, -return_speed});
        if (translation_zaloha < 0) switch_button::click(ps, "spinac_off");
    }
    translation_zaloha = t;
}

}  // namespace game
