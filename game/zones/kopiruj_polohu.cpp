/*
 * Places the object anew from its target in each physics step, doing nothing while there is no
 * target.
 */
#include "game/zones/kopiruj_polohu.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/scene_object.hpp"

namespace game {

engine::TypeInfo kopiruj_polohu::describe() {
    return engine::describe<kopiruj_polohu>("kopiruj_polohu")
        .field("target", &kopiruj_polohu::target)
        .field("offset", &kopiruj_polohu::offset);
}

void kopiruj_polohu::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(target), "target");
}

void kopiruj_polohu::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void kopiruj_polohu::on_physics_step() {
    if (!target) return;
    const engine::Vec3 at = target->transform().position();
    // Computed from the target alone, so no error builds up: a target at (4, 2, 7) with offset (1,
    // -1) gives (5, 1, 7).
    transform().set_position(engine::Vec3{at.x + offset.x, at.y + offset.y, at.z});
}

}  // namespace game
