/*
 * Moves a menu cloud a little each frame, then wraps it at the right border, then places its
 * shadow. The shadow's offset is measured once, at first activation, and reused every frame, so
 * the two keep their spacing across a wrap.
 */
#include "game/menu_character/oblaky_menu_skript.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo oblaky_menu_skript::describe() {
    return engine::describe<oblaky_menu_skript>("oblaky_menu_skript")
        .field("rychlost", &oblaky_menu_skript::rychlost)
        .field("rotacia", &oblaky_menu_skript::rotacia)
        .field("cas", &oblaky_menu_skript::cas)
        .field("poloha_tien", &oblaky_menu_skript::poloha_tien);
}

void oblaky_menu_skript::find_parts(engine::SceneNeeds& needs) {
    hranica_left = needs.object("hranica_oblaky1");
    hranica_right = needs.object("hranica_oblaky2");
    tien = needs.child(&object(), "tien");
}

void oblaky_menu_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (tien) {
        poloha_tien = tien->transform().position() - transform().position();
        tien->set_active(false);
    }
}

void oblaky_menu_skript::on_frame() {
    const float dt = float(engine::Engine::current().time().delta);
    cas += dt;
    auto& t = transform();
    engine::Vec3 p = t.position();
    // With the default of 5 the cloud moves 0.05 units in a second, whatever the frame rate.
    p.x += dt * rychlost / 100;
    t.set_position(p);
    t.set_local_rotation(t.local_rotation() + dt * rotacia);
    if (hranica_right && hranica_left && t.position().x > hranica_right->transform().position().x)
        t.set_position(engine::Vec3{hranica_left->transform().position().x, t.position().y, 0});
    // Placed after the wrap, so the shadow jumps in the same frame as the cloud.
    if (tien) tien->transform().set_position(t.position() + poloha_tien);
}

}  // namespace game
