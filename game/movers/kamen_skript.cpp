/*
 * Pushes a stone towards the player with a torque at each physics step, looking the player up
 * through move_controller whenever the kept reference is empty.
 */
#include "game/movers/kamen_skript.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"
#include "game/movers/stone_impact.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo kamen_skript::describe() {
    using C = kamen_skript;
    return engine::describe<C>("kamen_skript")
        .field("rychlost", &C::rychlost)
        .field("ja", &C::ja)
        .field("rb", &C::rb);
}

void kamen_skript::find_parts(engine::SceneNeeds& needs) {
    rb = needs.component<engine::RigidBody>(&object());
}

void kamen_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    player();
}

engine::SceneObject* kamen_skript::player() {
    // While there is no player body the result is null, and on_physics_step leaves out its push.
    if (!ja && move_controller::jelly) ja = &move_controller::jelly->object();
    return ja.get();
}

void kamen_skript::on_physics_step() {
    engine::SceneObject* target = player();
    if (!rb || !target || move_controller::mrtvy) return;
    const float side = transform().position().x - target->transform().position().x;
    // Positive torque turns counter-clockwise, which rolls the stone left: at x 8 with the player
    // at 3, side is 5 and the torque is +rychlost. The spin builds up over the steps.
    rb->add_torque(side >= 0 ? rychlost : -rychlost);
}

void kamen_skript::on_collision_begin(const engine::Collision& collision) {
    stone_impact::shake_camera_if_hard(*this, collision);
    if (collision.other_collider->object().name().find("bedna") == std::string::npos) return;
    engine::log::info("dotyk - kamen>>bedna >> vypinam rychlost");
    // Nothing in this class lowers it again.
    rychlost = 100;
}

}  // namespace game
