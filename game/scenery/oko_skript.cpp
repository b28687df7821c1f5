/*
 * Activation looks up the pupil once; each frame then turns it to the angle of the line from it to
 * the player's central body, and leaves it as it is while either is gone.
 */
#include "game/scenery/oko_skript.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo oko_skript::describe() {
    return engine::describe<oko_skript>("oko_skript");
}

void oko_skript::find_parts(engine::SceneNeeds& needs) {
    delo = needs.child(&object(), "podoko/zrenicka");
}

void oko_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void oko_skript::on_frame() {
    engine::RigidBody* centre = move_controller::centrum_rb.get();
    if (!centre || !delo) return;
    ciel = &centre->object();
    const engine::Vec2 to = centre->transform().position2() - delo->transform().position2();
    // atan2 covers all four quadrants and gives radians, hence the division: a player 1 right and
    // 1 up gives 45 degrees.
    delo->transform().set_rotation(std::atan2(to.y, to.x) / engine::kDegToRad);
}

}  // namespace game
