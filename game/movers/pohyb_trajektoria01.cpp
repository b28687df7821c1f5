/*
 * Picks the easing and loop mode for the shared path move, starts it at first activation and spins
 * the object every frame.
 */
#include "game/movers/pohyb_trajektoria01.hpp"

#include "engine/core/type_builder.hpp"
#include "engine/shapes/terrain.hpp"

namespace game {

engine::TypeInfo pohyb_trajektoria01::describe() {
    using P = pohyb_trajektoria01;
    return engine::describe<P>("pohyb_trajektoria01")
        .field("trvanie_cyklu", &P::trvanie_cyklu)
        .field("rychlost_rotacie", &P::rychlost_rotacie)
        .field("reverse", &P::reverse)
        .field("ciara", &P::ciara)
        .field("vec3d_array", &P::vec3d_array)
        .operation("Start2", &P::Start2);
}

void pohyb_trajektoria01::Start2() {
    // Easing on a closed path would slow the object at the seam in each pass, while repeating an
    // open path would make it jump from the end to the start.
    if (ciara && ciara->closed)
        move_along_path({engine::Ease::linear, engine::LoopMode::repeat, engine::kForever, 0});
    else
        move_along_path({engine::Ease::in_out_quad, engine::LoopMode::ping_pong, engine::kForever, 0});
}

void pohyb_trajektoria01::on_first_active() {
    if (take_path()) Start2();
}

void pohyb_trajektoria01::on_frame() {
    spin();
}

}  // namespace game
