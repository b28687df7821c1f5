/*
 * Remembers the target's position once, on activation, and uses it for each return. Activation and
 * trigger entry both end in vykonaj_impulz, so the prop starts and restarts with the same kind of
 * random push. A target without a rigid body is still moved back but gets no push.
 */
#include "game/player/znovuzrodenie_skript.hpp"

#include "engine/core/random.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace game {

engine::TypeInfo znovuzrodenie_skript::describe() {
    return engine::describe<znovuzrodenie_skript>("znovuzrodenie_skript")
        .field("target", &znovuzrodenie_skript::target)
        .field("nahodny_impulz", &znovuzrodenie_skript::nahodny_impulz)
        .field("nahodny_moment", &znovuzrodenie_skript::nahodny_moment);
}

void znovuzrodenie_skript::find_parts(engine::SceneNeeds& needs) {
    if (needs.setting(bool(target), "target"))
        target_body = needs.component<engine::RigidBody>(&target->object());
}

void znovuzrodenie_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!target) return;
    poloha = target->object().transform().position2();
    vykonaj_impulz();
}

void znovuzrodenie_skript::vykonaj_impulz() {
    engine::RigidBody* body = target_body.get();
    if (!body) return;
    // Replaces the whole velocity, the vertical part included: with 3 the body gets between -3 and
    // 3 sideways and 0 upward.
    if (nahodny_impulz != 0) body->set_velocity({engine::random::range(-nahodny_impulz, nahodny_impulz), 0});
    if (nahodny_moment != 0)
        body->set_angular_velocity(engine::random::range(-nahodny_moment, nahodny_moment));
}

void znovuzrodenie_skript::on_trigger_enter(engine::Collider& other) {
    if (!target || &other.object() != &target->object()) return;
    target->object().transform().set_position(engine::Vec3{poloha.x, poloha.y, 0});
    if (engine::RigidBody* body = target_body.get()) {
        // Has to come before the push, which leaves a velocity alone when its range is 0; the
        // speed of the fall would otherwise carry on.
        body->set_velocity({0, 0});
        body->set_angular_velocity(0);
    }
    vykonaj_impulz();
}

}  // namespace game
