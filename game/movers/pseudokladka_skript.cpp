/*
 * Mirrors the height of one object onto another: both starting heights are recorded at first
 * activation, and each frame the counterpart is placed from them.
 */
#include "game/movers/pseudokladka_skript.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo pseudokladka_skript::describe() {
    using C = pseudokladka_skript;
    return engine::describe<C>("pseudokladka_skript")
        .field("cast1", &C::cast1)
        .field("cast2", &C::cast2)
        .field("cast1_y_zac", &C::cast1_y_zac)
        .field("cast2_y_zac", &C::cast2_y_zac);
}

void pseudokladka_skript::find_parts(engine::SceneNeeds& needs) {
    needs.setting(bool(cast2), "cast2");
}

void pseudokladka_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    // Replaces whatever the scene put into this field, so the measured side is the own object.
    cast1 = &object();
    cast1_y_zac = transform().position().y;
    if (cast2) cast2_y_zac = cast2->transform().position().y;
}

void pseudokladka_skript::on_frame() {
    if (!cast1 || !cast2) return;
    // Negative when the object has sunk: from 5 down to 3 gives -2, and a counterpart that began
    // at 1 goes to 3. Measuring from the start keeps errors from adding up over frames.
    const float sunk = cast1->transform().position().y - cast1_y_zac;
    engine::Transform& other = cast2->transform();
    const engine::Vec3 at = other.position();
    // The depth stays the object's own, so the counterpart keeps its place in front or behind.
    other.set_position(engine::Vec3{at.x, cast2_y_zac - sunk, at.z});
}

}  // namespace game
