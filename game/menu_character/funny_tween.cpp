/*
 * Plays a chosen tween animation on its own object and reacts when its public fields change.
 * on_frame compares `on` and typ_animacie with last frame's copies, so other code just sets the
 * fields and calls nothing. nastav records the base scale and position and then builds the tweens
 * from them; zastav uses the recorded scale to undo the animation, so nastav has to run first, as
 * on_first_active ensures.
 */
#include "game/menu_character/funny_tween.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/tween/anchored_position_target.hpp"
#include "engine/tween/tweens.hpp"

namespace game {

namespace tw = engine::tween;
using engine::Ease;

engine::TypeInfo funny_tween::describe() {
    return engine::describe<funny_tween>("funny_tween")
        .field("rychlost", &funny_tween::rychlost)
        .field("on", &funny_tween::on)
        .field("typ_animacie", &funny_tween::typ_animacie)
        .field("typ_animacie_zaloha", &funny_tween::typ_animacie_zaloha)
        .field("on_zaloha", &funny_tween::on_zaloha)
        .field("pociatocna_scale", &funny_tween::pociatocna_scale)
        .field("pociatocna_poloha", &funny_tween::pociatocna_poloha);
}

void funny_tween::on_first_active() {
    nastav();
}

void funny_tween::on_frame() {
    // Runs on the change to off, not on every frame that is off. on_first_active starts the
    // animation whatever `on` says; if `on` is false by then, the default true in on_zaloha makes
    // the first frame stop it.
    if (!on && on_zaloha) zastav();
    if (on && !on_zaloha) nastav();
    on_zaloha = on;
    if (on && typ_animacie != typ_animacie_zaloha) {
        // The old loops must go first, or they would keep driving the same object alongside the
        // new ones.
        tw::cancel(object());
        nastav();
    }
    // Copied while off as well, so a type chosen during a pause does not count as a change later;
    // nastav reads it when the animation is switched on.
    typ_animacie_zaloha = typ_animacie;
}

void funny_tween::nastav() {
    auto& go = object();
    // The x scale stands for both axes, so the object is expected to be scaled uniformly.
    const float s = pociatocna_scale = transform().local_scale().x;
    pociatocna_poloha = transform().local_position().xy();
    // A pulse: x grows, then y follows a little later, both there and back for ever.
    auto pulse = [&](float factor, double duration, double y_delay) {
        tw::scale_x(go, factor * s, duration).ease(Ease::in_sine).ping_pong();
        tw::scale_y(go, factor * s, duration).ease(Ease::in_sine).delay(y_delay).ping_pong();
    };
    switch (typ_animacie) {
        case 1:
            // With the default rychlost of 0.75, x takes 0.75 s to reach 1.2 times the base, and y
            // sets off 0.375 s after it.
            pulse(1.2f, rychlost, rychlost / 2);
            break;
        case 2:
            // Breathing suits interface elements only; world sprites would look swollen.
            if (go.get_component<engine::AnchoredPositionTarget>())
                tw::scale(go, 1.07f * s, 4).ease(Ease::in_sine).ping_pong();
            break;
        case 3:
            tw::move_local_y(go, pociatocna_poloha.y + 2, 0.7).ease(Ease::in_sine).ping_pong();
            break;
        case 4:
            // The duration is fixed here and rychlost sets just the delay of y: 0.75 gives 0.1875
            // s.
            pulse(1.35f, 0.5, rychlost * 0.25);
            break;
        case 5:
            pulse(1.15f, 0.5, rychlost * 0.25);
            break;
        case 6: {
            const engine::Vec2 start = pociatocna_poloha;
            // The value is used as an angle in radians on a circle of radius 0.4 around the
            // recorded position. Going from 0 to 200 in 100 s averages 2 radians a second, or a
            // turn in about 3.1 s. `start` is copied because the callback runs long after this
            // function returns.
            tw::value(go, 0.0f, 200.0f, 100, [this, start](float v) {
                transform().set_local_position(
                    engine::Vec3{start.x + 0.4f * std::cos(v), start.y + 0.4f * std::sin(v), 0});
            });
            break;
        }
        case 7: {
            // A hop every 2 s: up and back, with a slight sideways squash just after take-off.
            auto hop = [this, s] {
                tw::scale_y(object(), 1.15f * s, 0.5).ease(Ease::in_sine).ping_pong(1);
                tw::scale_x(object(), 1.05f * s, 0.25).ease(Ease::in_sine).delay(0.2).ping_pong(1);
            };
            // The direct call makes the first hop at once; the timer below takes care of the later
            // ones.
            hop();
            tw::call(go, 2, hop).repeat();
            break;
        }
        case 8:
            // Leads from upright to -10 degrees in 0.075 s. The looping swing waits exactly that
            // long and starts from -10, so the two join without a jump.
            tw::rotate_to(go, -10, 0.075).ease(Ease::in_out_sine);
            tw::rotate_to(go, 10, 0.15).from(-10.0f).delay(0.075).ease(Ease::in_out_sine).ping_pong();
            break;
        case 9:
            tw::move_local_y(go, pociatocna_poloha.y + 0.4f, 0.7).ease(Ease::in_sine).ping_pong();
            break;
        default:
            break;
    }
}

void funny_tween::zastav() {
    const float s = pociatocna_scale;
    transform().set_local_scale({s, s});
    tw::rotate_to(object(), 0, 0.2).ease(Ease::in_out_sine).on_complete([this] {
        // Sets the angle to exactly zero before the cancel removes the object's tweens.
        transform().set_local_rotation(0);
        tw::cancel(object());
    });
}

}  // namespace game
