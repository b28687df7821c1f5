/*
 * Activation finds the player and the shape, empties the line and lays its first point; each frame
 * then measures the player's distance from the last point and may append another.
 */
#include "game/player/trajo_skript.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/shapes/terrain.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo trajo_skript::describe() {
    return engine::describe<trajo_skript>("trajo_skript").field("min_vzd", &trajo_skript::min_vzd);
}

void trajo_skript::find_parts(engine::SceneNeeds& needs) {
    teren = needs.component<engine::Terrain>(&object());
}

void trajo_skript::on_first_active() {
    if (object().name() != "trajo") {
        set_enabled(false);
        return;
    }
    if (auto* player = scene().find_component<move_controller>()) ja = &player->object();
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!teren) return;
    teren->clear_points();
    pridaj_bod();
}

void trajo_skript::pridaj_bod() {
    if (!ja || !teren) return;
    // Points are kept relative to this object's position, so on_frame adds that position back
    // before measuring; the two must change together.
    teren->add_point(ja->transform().position2() - transform().position2(), engine::PointKind::sharp);
    teren->rebuild();
}

void trajo_skript::on_frame() {
    // The empty check keeps `point_count() - 1` from being used as an index before there is a
    // first point.
    if (!ja || !teren || teren->point_count() == 0) return;
    const engine::Vec2 last = teren->point(teren->point_count() - 1) + transform().position2();
    if (engine::distance(ja->transform().position2(), last) > min_vzd) pridaj_bod();
}

}  // namespace game
