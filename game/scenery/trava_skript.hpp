#pragma once
// A grass tuft that sways once when the player rolls through it: with the player's central point
// within 1 unit and moving faster than 3 units/s sideways, it leans away from the player's way
// (10 degrees) over 0.25 s and back. A sway is not restarted before it has finished. Tufts belong on
// the top faces of ground; their pivot is their root.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace game {

class trava_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    bool pohyb = false;

    void on_frame() override;
};

}  // namespace game
