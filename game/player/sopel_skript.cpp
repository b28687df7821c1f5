/*
 * Shapes a terrain outline after four physics bodies. The first activation finds the parts and
 * gives the first body a push; after that, the end of each frame copies the bodies' positions into
 * the terrain's points 0 to 3 and rebuilds it.
 */
#include "game/player/sopel_skript.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/shapes/terrain.hpp"

namespace game {

engine::TypeInfo sopel_skript::describe() {
    using S = sopel_skript;
    return engine::describe<S>("sopel_skript")
        .field("rb1", &S::rb1)
        .field("rb2", &S::rb2)
        .field("rb3", &S::rb3)
        .field("rb4", &S::rb4)
        .field("teren", &S::teren)
        .field("polohy", &S::polohy)
        .field("delta", &S::delta)
        .field("delta_original", &S::delta_original);
}

void sopel_skript::find_parts(engine::SceneNeeds& needs) {
    engine::Ref<engine::RigidBody>* bodies[] = {&rb1, &rb2, &rb3, &rb4};
    const char* names[] = {"kolajder1", "kolajder2", "kolajder3", "kolajder4"};
    for (int i = 0; i < 4; ++i) *bodies[i] = needs.child_with<engine::RigidBody>(&object(), names[i]);
    teren = needs.component<engine::Terrain>(&object());
}

void sopel_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!needs.met()) return;
    polohy.assign(3, engine::Vec2{});
    delta_original = delta;
    // Launches the first body away from the second, faster the wider the gap: 0.2 units apart
    // gives a speed of 6.
    rb1->set_velocity((rb1->position() - rb2->position()) * 30);
}

void sopel_skript::after_frame() {
    delta = delta_original;
    if (!teren || !rb1 || !rb2 || !rb3 || !rb4) return;
    // Turns world offsets into terrain units: at a scale of 0.5, s is 2 and an offset of 1 becomes
    // 2. The x scale serves both axes and must not be zero.
    const float s = 1 / transform().local_scale().x;
    const engine::Vec2 origin = teren->transform().position2();
    const engine::RigidBody* bodies[] = {rb1.get(), rb2.get(), rb3.get(), rb4.get()};
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 local = (bodies[i]->transform().position2() - origin) * s;
        // A terrain with fewer than four points is filled up on the first pass; later passes just
        // move them.
        if (i < teren->point_count())
            teren->set_point(i, local);
        else
            teren->add_point(local);
    }
    teren->rebuild();
}

}  // namespace game
