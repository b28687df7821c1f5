/*
 * Gives its object one random rotation at first activation and does no work per frame, so later
 * turns by others stay.
 */
#include "game/movers/nahodna_rotacia.hpp"

#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo nahodna_rotacia::describe() {
    return engine::describe<nahodna_rotacia>("nahodna_rotacia");
}

void nahodna_rotacia::on_first_active() {
    transform().set_rotation(engine::random::range(0.0f, 180.0f));
}

}  // namespace game
