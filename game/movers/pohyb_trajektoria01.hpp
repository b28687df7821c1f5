#pragma once
// Moves its object along the path drawn by its parent from the level's start, for ever: a closed path
// at a steady speed, each pass of `trvanie_cyklu` seconds restarting where it began; an open one there
// and back, easing in and out at both ends, each leg `trvanie_cyklu` seconds. Spins at
// `rychlost_rotacie` degrees per second meanwhile (0: no spin). See path_mover for the route.
#include "engine/core/type_info.hpp"
#include "game/movers/path_mover.hpp"

namespace game {

class pohyb_trajektoria01 : public path_mover {
  public:
    static engine::TypeInfo describe();

    // Builds the route and starts the move.
    void Start2();

    void on_first_active() override;
    void on_frame() override;
};

}  // namespace game
