#pragma once
// A pusher: while the player's central point is inside its trigger, pushes it by `sila` along the
// zone's angle every physics step (see push_zone).
#include "engine/core/type_info.hpp"
#include "game/movers/push_zone.hpp"

namespace game {

class posuvac_skript : public push_zone {
  public:
    static engine::TypeInfo describe();
};

}  // namespace game
