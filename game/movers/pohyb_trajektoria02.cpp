/*
 * Holds the object at the start of its route and watches the distance between the player's centre
 * body and a trigger point. The first time that distance falls below the limit, the path move
 * begins.
 */
#include "game/movers/pohyb_trajektoria02.hpp"

#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/shapes/terrain.hpp"
#include "game/player/move_controller.hpp"

namespace game {

engine::TypeInfo pohyb_trajektoria02::describe() {
    using P = pohyb_trajektoria02;
    return engine::describe<P>("pohyb_trajektoria02")
        .field("spustac", &P::spustac)
        .field("min_vzd", &P::min_vzd)
        .field("trvanie_cyklu", &P::trvanie_cyklu)
        .field("rychlost_rotacie", &P::rychlost_rotacie)
        .field("reverse", &P::reverse)
        .field("ciara", &P::ciara)
        .field("vec3d_array", &P::vec3d_array)
        .field("pocet_cyklov", &P::pocet_cyklov)
        .field("oneskorenie", &P::oneskorenie)
        .operation("Start2", &P::Start2);
}

void pohyb_trajektoria02::find_parts(engine::SceneNeeds& needs) {
    path_mover::find_parts(needs);
    needs.setting(bool(spustac), "spustac");
}

void pohyb_trajektoria02::Start2() {
    move_along_path({engine::Ease::linear, engine::LoopMode::repeat, pocet_cyklov, oneskorenie});
}

void pohyb_trajektoria02::on_first_active() {
    // Only places the object; the move itself starts later, from on_frame(). Standing there
    // already, it does not jump when the move takes over its position.
    if (take_path()) transform().set_local_position(route_start());
}

void pohyb_trajektoria02::on_frame() {
    spin();
    const engine::RigidBody* centre = move_controller::centrum_rb.get();
    if (!centre || !spustac) return;
    // With a limit of 2, a distance of 1.5 starts the move and exactly 2 does not.
    if (engine::distance(centre->position(), spustac->transform().position2()) >= min_vzd) return;
    // No distance is below -1, so the test above returns in every later frame. Otherwise the move
    // would be started anew each frame while the player stays near.
    min_vzd = -1;
    Start2();
}

}  // namespace game
