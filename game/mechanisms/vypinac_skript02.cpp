/*
 * Polls the button on each physics step and turns a change between in and out into one delayed
 * motor command. The step detects the change and plays the click, set_hinge_speed_later queues the
 * new speed as a tween call on the switch's object, and that call finally drives the hinge found
 * at activation.
 */
#include "game/mechanisms/vypinac_skript02.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/slider_joint.hpp"
#include "engine/tween/tweens.hpp"
#include "game/mechanisms/switch_button.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo vypinac_skript02::describe() {
    using C = vypinac_skript02;
    return engine::describe<C>("vypinac_skript02")
        .field("target", &C::target)
        .field("joint", &C::joint)
        .field("motor_speed", &C::motor_speed)
        .field("return_speed", &C::return_speed)
        .field("released", &C::released)
        .field("ps", &C::ps)
        .field("translation_zaloha", &C::translation_zaloha)
        .field("oneskorenie", &C::oneskorenie);
}

void vypinac_skript02::find_parts(engine::SceneNeeds& needs) {
    if (needs.setting(bool(target), "target"))
        hinge_ = needs.component<engine::HingeJoint>(&target->object());
    switch_button::find(needs, object(), joint, ps);
}

void vypinac_skript02::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void vypinac_skript02::on_physics_step() {
    if (switch_button::level_time() < 0.5) return;
    const float t = switch_button::translation(joint);
    const bool pressed = t < 0;
    // Here released is true while the button is in, so the branch runs once per change and not on
    // every step.
    if (pressed != released) {
        released = pressed;
        // The click needs a strict change of sign: going from 0 to -0.1 changes the motor speed
        // silently.
        if (pressed && translation_zaloha > 0) switch_button::click(ps, "spinac_on");
        if (!pressed && translation_zaloha < 0) switch_button::click(ps, "spinac_off");
        set_hinge_speed_later(pressed ? motor_speed : return_speed);
    }
    translation_zaloha = t;
}

// Belongs to the switch: a restart or destroy within the delay never runs it.
void vypinac_skript02::set_hinge_speed_later(float speed) {
    // Without the cancel both changes would run. With a delay of 1 s, a press at 2 s and a release
    // at 2.5 s leave only return_speed, set at 3.5 s.
    engine::tween::cancel(object());
    engine::tween::call(object(), oneskorenie, [this, speed] {
        switch_button::set_motor_speed(hinge_.get(), speed);
    }).owned_by(*this);
}

}  // namespace game
