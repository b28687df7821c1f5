/*
 * Small stateless helpers for the object sounds; any running time is kept by the caller and passed
 * in by reference.
 */
#include "game/sound/object_sound.hpp"

#include <algorithm>
#include <string>

#include "engine/core/scene_needs.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/level/_moje.hpp"
#include "game/sound/PlaySound.hpp"
#include "game/sound/pocet_dotykov_skript.hpp"

namespace game::object_sound {

float ramp(float a, float b, float s) {
    if (a == b) return 0;
    // The limits may also fall: ramp(10, 0, 5) is -5 / -10 = 0.5.
    return std::clamp((s - a) / (b - a), 0.0f, 1.0f);
}

engine::RigidBody* parent_body(engine::SceneNeeds& needs, const engine::SceneObject& own) {
    return needs.component<engine::RigidBody>(needs.parent(&own));
}

pocet_dotykov_skript* contact_counter(engine::SceneNeeds& needs, const engine::RigidBody* body) {
    return body ? needs.component<pocet_dotykov_skript>(&body->object()) : nullptr;
}

bool touched_lately(const pocet_dotykov_skript* counter, float& trvanie_bez_dotyku) {
    if (counter && counter->pocet_dotykov > 0) {
        trvanie_bez_dotyku = 0;
        return true;
    }
    // Each call without a touch adds one physics step, so this must be called once per step with
    // the same variable, or the 0.2 s would be measured wrongly.
    trvanie_bez_dotyku += step_duration();
    return trvanie_bez_dotyku <= 0.2f;
}

void play_thump(PlaySound& ps) {
    ps.zahraj("buch" + std::to_string(_moje::random_range(1, 3)));
}

}  // namespace game::object_sound
