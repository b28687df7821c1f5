#pragma once
// An elevator: while the player's central point is inside its trigger and the vertical input equals
// `reaguj_na_move_y` (1 up, -1 down, 0 none), pushes it by `sila` along the zone's angle every
// physics step (see push_zone). With `nenafukuj` it forbids inflation while the player is inside:
// it holds an inflation ban in player_zones, so of two overlapping elevators the ban lasts while
// either holds the player, and a new player starts without it.
#include "engine/core/type_info.hpp"
#include "game/movers/push_zone.hpp"

namespace game {

class vytah_skript : public push_zone {
  public:
    static engine::TypeInfo describe();

    int reaguj_na_move_y = 1;
    bool nenafukuj = true;

    // Holds or lets go of the inflation ban by the count and `nenafukuj`.
    void vyhodnot();

  protected:
    bool pushes() const override;
    void count_changed() override { vyhodnot(); }

  private:
    bool holds_ban = false;
};

}  // namespace game
