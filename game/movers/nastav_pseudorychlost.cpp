/*
 * Moves and spins an object by writing its transform each frame, with no end point, after
 * on_first_active has prepared its rigid body for such moves.
 */
#include "game/movers/nastav_pseudorychlost.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/type_builder.hpp"
#include "game/movers/hand_moved_body.hpp"

namespace game {

namespace {
// The level's first moments stay still (the cover is fading in).
constexpr double kStillAfterLoad = 0.4;
}  // namespace

engine::TypeInfo nastav_pseudorychlost::describe() {
    using N = nastav_pseudorychlost;
    return engine::describe<N>("nastav_pseudorychlost")
        .field("rychlost", &N::rychlost)
        .field("uhlova_rychlost", &N::uhlova_rychlost);
}

void nastav_pseudorychlost::on_first_active() {
    carry_riders(object());
}

void nastav_pseudorychlost::on_frame() {
    const engine::Time& time = engine::Engine::current().time();
    // The skipped time is not made up later, so the slide starts without a jump.
    if (time.time_since_scene_load() < kStillAfterLoad) return;
    const float dt = float(time.delta);
    // A rychlost of (2, 0) over a 0.02 s frame moves the object 0.04 units.
    transform().set_position(transform().position2() + rychlost * dt);
    transform().set_local_rotation(transform().local_rotation() + uhlova_rychlost * dt);
}

}  // namespace game
