/*
 * Adds speed times frame time to the local rotation, so the rate does not depend on the frame
 * rate: at 100, a frame of 0.02 s turns 2 degrees.
 */
#include "game/scenery/animacia_fen.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo animacia_fen::describe() {
    return engine::describe<animacia_fen>("animacia_fen").field("rychlost", &animacia_fen::rychlost);
}

void animacia_fen::on_frame() {
    const float dt = float(engine::Engine::current().time().delta);
    transform().set_local_rotation(transform().local_rotation() + rychlost * dt);
}

}  // namespace game
