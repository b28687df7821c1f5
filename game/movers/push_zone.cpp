/*
 * Counts the contacts of the player's centre body with the zone and, while there are some, adds a
 * force to that body in the physics step. Derived classes hold the force back through pushes() and
 * follow the count through count_changed().
 */
#include "game/movers/push_zone.hpp"

#include <cmath>

#include "engine/core/scene_needs.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/player/move_controller.hpp"

namespace game {

void push_zone::find_parts(engine::SceneNeeds& needs) {
    const engine::Collider* zone = needs.component<engine::Collider>(&object());
    if (zone && !zone->is_trigger()) needs.missing("its collider to be a trigger");
}

void push_zone::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void push_zone::on_disable() {
    if (pocet_dotykov == 0) return;
    pocet_dotykov = 0;
    count_changed();
}

bool push_zone::is_centre(const engine::Collider& other) const {
    // The first test matters without a player: a collider with no body would otherwise match the
    // empty reference, null against null.
    return other.attached_rigid_body() && other.attached_rigid_body() == move_controller::centrum_rb.get();
}

void push_zone::on_trigger_enter(engine::Collider& other) {
    if (!is_centre(other)) return;
    // A different body starts from 0, since the contacts of the former one may never report an
    // exit.
    if (counted.get() != other.attached_rigid_body()) pocet_dotykov = 0;
    counted.reset(other.attached_rigid_body());
    ++pocet_dotykov;
    count_changed();
}

void push_zone::on_trigger_exit(engine::Collider& other) {
    // An exit that arrives after the count was cleared must not take it to -1.
    if (!is_centre(other) || pocet_dotykov == 0) return;
    --pocet_dotykov;
    count_changed();
}

void push_zone::on_physics_step() {
    if (pocet_dotykov > 0 && !counted) {
        pocet_dotykov = 0;
        count_changed();
    }
    engine::RigidBody* centre = move_controller::centrum_rb.get();
    if (pocet_dotykov < 1 || !centre || !pushes()) return;
    const float angle = transform().rotation() * engine::kDegToRad;
    // At 90 degrees and a force of 100 this is about (0, 100).
    centre->add_force(engine::Vec2{std::cos(angle), std::sin(angle)} * sila);
}

}  // namespace game
