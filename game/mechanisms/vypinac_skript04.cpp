/*
 * Runs a small timer inside the physics step: a press starts the target's slider motor and the
 * count, and the end of the count reverses the motor and frees the button. The fields stlacene and
 * cas carry this state between steps, with cas at -1 while no count is running.
 */
#include "game/mechanisms/vypinac_skript04.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/slider_joint.hpp"
#include "game/mechanisms/switch_button.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo vypinac_skript04::describe() {
    using C = vypinac_skript04;
    return engine::describe<C>("vypinac_skript04")
        .field("target", &C::target)
        .field("joint", &C::joint)
        .field("motor_speed", &C::motor_speed)
        .field("ps", &C::ps)
        .field("translation_zaloha", &C::translation_zaloha)
        .field("cas", &C::cas)
        .field("stlacene", &C::stlacene)
        .field("cas_navratu", &C::cas_navratu);
}

void vypinac_skript04::find_parts(engine::SceneNeeds& needs) {
    if (needs.setting(bool(target), "target"))
        target_slider_ = needs.component<engine::SliderJoint>(&target->object());
    switch_button::find(needs, object(), joint, ps);
}

void vypinac_skript04::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void vypinac_skript04::on_physics_step() {
    const float t = switch_button::translation(joint);
    // Needs a previous value strictly above 0, so a button that is already in does not press again
    // on each step.
    if (t < 0 && translation_zaloha > 0) {
        engine::log::info("stlacene");
        stlacene = true;
        switch_button::set_motor_speed(target_slider_.get(), motor_speed);
        switch_button::click(ps, "spinac_on");
        switch_button::hold_out(joint, false);
        cas = 0;
    }
    // The press above sets cas to 0 and falls through to here, so the press step is already
    // counted.
    if (stlacene && cas >= 0) {
        cas += float(engine::Time::kPhysicsStep);
        // A strict comparison: with cas_navratu at 5 the return comes on the first step whose sum
        // exceeds 5.
        if (cas > cas_navratu) {
            stlacene = false;
            switch_button::set_motor_speed(target_slider_.get(), -motor_speed);
            switch_button::hold_out(joint, true);
            switch_button::click(ps, "spinac_off");
            cas = -1;
        }
    }
    translation_zaloha = t;
}

}  // namespace game
