/*
 * Polls the player's central body each frame and starts one sway when it passes close and fast
 * enough.
 */
#include "game/scenery/trava_skript.hpp"

#include <cmath>

#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo trava_skript::describe() {
    return engine::describe<trava_skript>("trava_skript").field("pohyb", &trava_skript::pohyb);
}

void trava_skript::on_frame() {
    const engine::RigidBody* centre = move_controller::centrum_rb.get();
    if (!centre || pohyb) return;
    const float vx = centre->velocity().x;
    if (std::abs(vx) <= 3) return;
    if (engine::distance(centre->transform().position2(), transform().position2()) > 1) return;
    // Set before the tween starts, so later frames return early until on_complete clears it; with
    // vx = 5 the tuft turns to -10 degrees and back.
    pohyb = true;
    engine::tween::rotate_to(object(), vx > 0 ? -10.0f : 10.0f, 0.25)
        .ping_pong(1)
        .owned_by(*this)
        .on_complete([this] { pohyb = false; });
}

}  // namespace game
