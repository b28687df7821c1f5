#pragma once
// A marker on a surface telling the player's landing tilt which of the surface's sides must not turn
// the body. Fields only; the player's contact handling reads them.
#include "engine/core/component.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class neklop : public engine::Component {
  public:
    static engine::TypeInfo describe();

    bool ignore_bottom = false;
    bool ignore_left = false;
    bool ignore_right = false;
    bool ignore_top = false;
};

}  // namespace game
