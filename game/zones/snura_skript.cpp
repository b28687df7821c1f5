/*
 * Redraws a path through the bodies of a chain, in positions relative to the rope's own object.
 * on_first_active makes the number of points fit the chain, and after_frame then only moves them.
 */
#include "game/zones/snura_skript.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/shapes/terrain.hpp"
#include "game/level/_moje.hpp"

namespace game {

engine::TypeInfo snura_skript::describe() {
    using S = snura_skript;
    return engine::describe<S>("snura_skript").field("objekty", &S::objekty);
}

void snura_skript::find_parts(engine::SceneNeeds& needs) {
    teren = needs.component<engine::Terrain>(&object());
    needs.setting(!objekty.empty(), "objekty");
    for (const auto& link : objekty) needs.setting(bool(link), "objekty (every entry)");
}

void snura_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!needs.met()) {
        // An empty teren makes after_frame return, so an incomplete rope is not redrawn.
        teren.reset();
        return;
    }
    if (teren->point_count() == int(objekty.size())) return;
    teren->clear_points();
    // Points are offsets from the rope's object: a body at (12, 5) with the rope at (10, 2) gives
    // (2, 3).
    for (const auto& link : objekty)
        teren->add_point(link->transform().position2() - transform().position2());
    teren->rebuild();
}

void snura_skript::after_frame() {
    if (!teren || objekty.empty()) return;
    // With 5 bodies this is index 2, the middle one; with 4 it is also index 2, the third.
    const auto& middle = objekty[objekty.size() / 2];
    if (!middle || !_moje::on_screen(middle->transform(), kOnScreenMargin)) return;
    // Stops at the shorter of the two lists; a body that is gone leaves its point where it was.
    for (int i = 0; i < int(objekty.size()) && i < teren->point_count(); ++i)
        if (objekty[i]) teren->set_point(i, objekty[i]->transform().position2() - transform().position2());
    teren->rebuild();
}

}  // namespace game
