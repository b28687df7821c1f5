#pragma once
// Added to a sound channel by its first fade: remembers the channel's volume from before any fade,
// which every fade restores when it ends. Later fades find it and leave it as it is.
#include "engine/core/component.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class default_volume_skript : public engine::Component {
  public:
    static engine::TypeInfo describe();

    float default_volume = 1;
};

}  // namespace game
