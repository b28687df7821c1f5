/*
 * Moves the target between two marks by tween, choosing the mark from the side to which the button
 * has just crossed. Each physics step compares the translation with the previous one; a crossing
 * calls move_to, which scales the travel time by koef_vzd so that a move begun midway keeps the
 * usual average speed.
 */
#include "game/mechanisms/vypinac_skript05.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/slider_joint.hpp"
#include "engine/tween/tweens.hpp"
#include "game/mechanisms/switch_button.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {
namespace {

// Marks closer than this count as one place, which also keeps koef_vzd from dividing by almost
// zero.
constexpr float kSameMark = 1e-4f;

float plane_distance(const engine::SceneObject& a, const engine::SceneObject& b) {
    return (a.transform().position2() - b.transform().position2()).length();
}

}  // namespace

engine::TypeInfo vypinac_skript05::describe() {
    using C = vypinac_skript05;
    return engine::describe<C>("vypinac_skript05")
        .field("target", &C::target)
        .field("poloha1", &C::poloha1)
        .field("poloha2", &C::poloha2)
        .field("ps", &C::ps)
        .field("joint", &C::joint)
        .field("translation_zaloha", &C::translation_zaloha)
        .field("trvanie", &C::trvanie);
}

void vypinac_skript05::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(target), "target");
    // Both asked for, so a check names each missing mark.
    const bool first = needs.setting(bool(poloha1), "poloha1");
    const bool second = needs.setting(bool(poloha2), "poloha2");
    if (first && second && plane_distance(*poloha1, *poloha2) < kSameMark)
        needs.missing("poloha1 and poloha2 at different places (they coincide)");
    switch_button::find(needs, object(), joint, ps);
}

void vypinac_skript05::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

// With marks 10 apart and the target 4 away from polo the result is 0.4; a trvanie of 4 then gives
// a move of 1.6 s.
float vypinac_skript05::koef_vzd(const engine::SceneObject& polo) const {
    if (!target || !poloha1 || !poloha2) return 0;
    const float full = plane_distance(*poloha1, *poloha2);
    return full < kSameMark ? 0.0f : plane_distance(*target, polo) / full;
}

// The caller must have checked that target is set. The cancel comes first so that an older move,
// running or still in its delay, does not compete with the new one.
void vypinac_skript05::move_to(const engine::SceneObject& mark, double delay) {
    engine::tween::cancel(*target);
    engine::tween::move(*target, mark.transform().position2(), trvanie * koef_vzd(mark)).delay(delay);
}

void vypinac_skript05::on_physics_step() {
    const float t = switch_button::translation(joint);
    if (target && poloha1 && poloha2) {
        // A previous value of 0 counts as either side, so 0.1, 0, -0.1 still gives a press at its
        // last step.
        if (t < 0 && translation_zaloha >= 0) {
            engine::log::info("stlacene");
            switch_button::click(ps, "spinac_on");
            move_to(*poloha2, 0);
        } else if (t > 0 && translation_zaloha <= 0) {
            engine::log::info("pustene");
            switch_button::click(ps, "spinac_off");
            move_to(*poloha1, 0.5);
        }
    }
    translation_zaloha = t;
}

}  // namespace game
