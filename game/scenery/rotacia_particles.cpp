/*
 * Makes a flat drawing appear to turn by scaling its x with the cosine of a growing angle,
 * measured against the width recorded at first activation.
 */
#include "game/scenery/rotacia_particles.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo rotacia_particles::describe() {
    return engine::describe<rotacia_particles>("rotacia_particles")
        .field("rychlost", &rotacia_particles::rychlost)
        .field("uhol", &rotacia_particles::uhol);
}

void rotacia_particles::on_first_active() {
    full_width_ = transform().local_scale().x;
}

void rotacia_particles::on_frame() {
    const float dt = float(engine::Engine::current().time().delta);
    uhol = std::fmod(uhol + rychlost * dt, 360.0f);
    const engine::Vec2 s = transform().local_scale();
    // The cosine goes negative past 90 degrees, so the drawing mirrors: at 120 degrees a width of
    // 2 becomes -1.
    transform().set_local_scale({full_width_ * std::cos(uhol * engine::kDegToRad), s.y});
}

}  // namespace game
