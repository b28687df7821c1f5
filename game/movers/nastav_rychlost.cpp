/*
 * Slides an object by hand and uses its rigid body's constraints as the on/off switch. on_create
 * has to record the constraints, the start and the end point before on_frame compares against
 * them.
 */
#include "game/movers/nastav_rychlost.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/movers/hand_moved_body.hpp"

namespace game {

engine::TypeInfo nastav_rychlost::describe() {
    using N = nastav_rychlost;
    return engine::describe<N>("nastav_rychlost")
        .field("rychlost", &N::rychlost)
        .field("rb", &N::rb)
        .field("original_constraints", &N::original_constraints)
        .field("limit", &N::limit)
        .field("limit_vec", &N::limit_vec)
        .field("poloha_zaciatok", &N::poloha_zaciatok);
}

void nastav_rychlost::find_parts(engine::SceneNeeds& needs) {
    rb = needs.component<engine::RigidBody>(&object());
}

void nastav_rychlost::on_create() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!rb) return;
    carry_riders(object());
    original_constraints = rb->constraints();
    poloha_zaciatok = transform().position2();
    // With rychlost (3, 4) and limit 2 the end lies 10 units from the start.
    limit_vec = poloha_zaciatok + rychlost * limit;
}

void nastav_rychlost::on_frame() {
    if (!rb) return;
    if (rb->constraints() == original_constraints) {
        const float dt = float(engine::Engine::current().time().delta);
        transform().set_position(transform().position2() + rychlost * dt);
    }
    const float travelled = engine::distance(poloha_zaciatok, transform().position2());
    // Tested after the move and strictly greater, so the object stops just past the end. The
    // freeze changes the constraints, which switches off the slide above.
    if (travelled > engine::distance(poloha_zaciatok, limit_vec)) rb->set_constraints(engine::kFreezeAll);
}

}  // namespace game
