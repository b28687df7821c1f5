#pragma once
// A staring target: the player's pupils turn towards it while the player's eye is within `polomer`.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class cumil_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float polomer = 5;
};

}  // namespace game
