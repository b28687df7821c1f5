#pragma once
// Keeps its scene object alive across scene loads and single: the first one created wins, any later
// copy (arriving with a reloaded scene) destroys its whole object. Both also keep the screen awake
// and switch the diagnostic log off (a development run keeps it with WOBBLE_LOG=1 or --log).
//
// Callbacks: on_create does all of it, as the object is made.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class singleton : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    // The instance that was kept; empty until the first one is created (or once it is gone).
    static engine::Ref<singleton> playerInstance;

    void on_create() override;
};

}  // namespace game
