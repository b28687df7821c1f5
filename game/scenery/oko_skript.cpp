#include "game/scenery/oko_skript.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo oko_skript::describe() {
    return engine::describe<oko_skript>("oko_skript");
}

bool oko_skript::find_parts() {
    delo = object().find("podoko/zrenicka");
    if (!delo) engine::log::warning(object().path() + ": oko_skript needs the child \"podoko/zrenicka\"");
    return bool(delo);
}

void oko_skript::on_first_active() {
    find_parts();
}

void oko_skript::on_frame() {
    engine::RigidBody* centre = move_controller::centrum_rb.get();
    if (!centre || !delo) return;
    ciel = &centre->object();
    const engine::Vec2 to = centre->transform().position2() - delo->transform().position2();
    delo->transform().set_rotation(std::atan2(to.y, to.x) / engine::kDegToRad);
}

}  // namespace game
