/*
 * Adds torque to the object's body in each physics step while its spin is below a cap, until a
 * trigger with the right name disables the behaviour.
 */
#include "game/movers/pohyb_kocky_skript.hpp"

#include <cmath>

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace game {

engine::TypeInfo pohyb_kocky_skript::describe() {
    using C = pohyb_kocky_skript;
    return engine::describe<C>("pohyb_kocky_skript")
        .field("rb", &C::rb)
        .field("max_angular_vel", &C::max_angular_vel)
        .field("torque", &C::torque);
}

void pohyb_kocky_skript::find_parts(engine::SceneNeeds& needs) {
    rb = needs.component<engine::RigidBody>(&object());
}

void pohyb_kocky_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void pohyb_kocky_skript::on_physics_step() {
    // The cap compares the size of the spin, so a negative torque is limited alike. It only
    // withholds torque and never brakes.
    if (rb && std::fabs(rb->angular_velocity()) < max_angular_vel) rb->add_torque(torque);
}

void pohyb_kocky_skript::on_trigger_enter(engine::Collider& other) {
    // The text may stand anywhere in the name, so "zastavovac (2)" stops the drive as well.
    if (other.object().name().find("zastavovac") != std::string::npos) set_enabled(false);
}

}  // namespace game
