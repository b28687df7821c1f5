#pragma once
// A spinner: turns its object about its depth axis at `rychlost` degrees a second (counter-clockwise
// for positive values).
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace game {

class animacia_fen : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float rychlost = 100;

    void on_frame() override;
};

}  // namespace game
