#pragma once
// A trigger zone that makes the player frown for the rest of its life when an object whose name
// contains one of `zaciatky_mien` enters it. The level's first second is ignored.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class mracivec_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    std::vector<std::string> zaciatky_mien;
    bool detekcia_zapnuta = false;

    void on_first_active() override;
    // Fires after the physics step in which the collider entered.
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
