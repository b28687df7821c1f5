/*
 * Runs a timed push whose steps are all tweens and delayed calls. push queues the slide, the
 * return and throw_back on the target at once, so a flip to -1 can drop the whole queue by
 * cancelling the target's tweens. throw_back merely drives the hinge; the flip it causes comes
 * back through lever::on_physics_step and leads to come_back. The rumble ends in end_rumble,
 * reached from come_back or, if the lever is held at +1, from the end of the return.
 */
#include "game/mechanisms/vypinac_paka_skript01.hpp"

#include <cmath>

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

namespace {

constexpr double kPush = 5.2;
constexpr double kReturn = 0.2;

}  // namespace

engine::TypeInfo vypinac_paka_skript01::describe() {
    using C = vypinac_paka_skript01;
    return engine::describe<C>("vypinac_paka_skript01")
        .field("smer_paky", &C::smer_paky)
        .field("smer_paky_zaloha", &C::smer_paky_zaloha)
        .field("target", &C::target)
        .field("povodna_poloha", &C::povodna_poloha)
        .field("ps", &C::ps)
        .field("ciel_x", &C::ciel_x);
}

void vypinac_paka_skript01::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(target), "target");
    find_lever(needs, {"spinac_on", "spinac_off", "rolling", "buch"});
    find_camera(needs);
}

void vypinac_paka_skript01::remember_start() {
    // Local, to match the local x that the tweens move.
    if (target) povodna_poloha = target->transform().local_position().xy();
}

void vypinac_paka_skript01::vykonaj_ulohu() {
    if (smer_paky > 0)
        push();
    else
        come_back();
}

void vypinac_paka_skript01::push() {
    if (target) {
        engine::tween::cancel(*target);
        engine::tween::move_local_x(*target, ciel_x, kPush);
        // A lever held down cannot throw itself back: the rumble still ends with the target's return.
        engine::tween::move_local_x(*target, povodna_poloha.x, kReturn)
            .delay(kPush)
            .on_complete([this] {
                // At -1 come_back has already scheduled the end of the rumble, so ending it here
                // too would thump twice.
                if (smer_paky > 0) end_rumble();
            })
            .owned_by(*this);
        engine::tween::call(*target, kPush, [this] { throw_back(); }).owned_by(*this);
    }
    play("spinac_on");
    play("rolling");
    start_rumble_shake();
}

void vypinac_paka_skript01::throw_back() {
    if (!hinge_) return;
    engine::JointMotor motor = hinge_->motor();
    // At +1 the base class set the speed to -500; its absolute value, 500, is the speed that
    // drives the lever towards -1.
    motor.speed = std::abs(motor.speed);
    motor.max_force = 10000;
    hinge_->set_motor(motor);
    // This is for a lever that stays at +1. A flip cancels the call along with the target's other
    // tweens, but by then the base class has set the force back to 300 itself.
    engine::tween::call(*target, 0.5, [this] {
        if (!hinge_) return;
        engine::JointMotor held = hinge_->motor();
        held.max_force = 300;
        hinge_->set_motor(held);
    }).owned_by(*this);
}

void vypinac_paka_skript01::come_back() {
    if (target) {
        engine::tween::cancel(*target);
        engine::tween::move_local_x(*target, povodna_poloha.x, kReturn);
    }
    // The 0.3 s wait outlasts the 0.2 s return, so the thump follows the target's arrival.
    play("spinac_off");
    // On the lever's own object, which no flip cancels; it ends with the lever.
    engine::tween::call(object(), 0.3, [this] { end_rumble(); }).owned_by(*this);
}

void vypinac_paka_skript01::end_rumble() const {
    stop("rolling");
    play("buch");
    if (camera_) camera_->zatras_silno();
}

}  // namespace game
