/*
 * Rolls a stone by rewriting its spin at each physics step, while trigger names steer it: a hit
 * changes smer, and the next step applies the new sign.
 */
#include "game/movers/kamen2_skript.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/movers/stone_impact.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo kamen2_skript::describe() {
    using C = kamen2_skript;
    return engine::describe<C>("kamen2_skript")
        .field("rychlost", &C::rychlost)
        .field("rb", &C::rb)
        .field("smer", &C::smer);
}

void kamen2_skript::find_parts(engine::SceneNeeds& needs) {
    rb = needs.component<engine::RigidBody>(&object());
}

void kamen2_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void kamen2_skript::on_physics_step() {
    // The spin is set, not added to, so what a bump takes away is restored at the next step.
    if (rb && !move_controller::mrtvy) rb->set_angular_velocity(rychlost * smer);
}

void kamen2_skript::on_trigger_enter(engine::Collider& other) {
    const std::string& name = other.object().name();
    if (name.find("otocnik") != std::string::npos) smer = -smer;
    // A name with "otocnik_stop" also contains "otocnik", so both tests pass: smer flips first,
    // then the script is disabled.
    if (name.find("otocnik_stop") != std::string::npos) set_enabled(false);
}

void kamen2_skript::on_collision_begin(const engine::Collision& collision) {
    stone_impact::shake_camera_if_hard(*this, collision);
}

}  // namespace game
