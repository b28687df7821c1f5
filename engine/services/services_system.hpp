#pragma once
// Runs the application services' per-frame upkeep (collecting finished helper programs, the screen
// saver state) at the start of every frame.
#include "engine/core/system.hpp"

namespace engine {

class ServicesSystem : public System {
  public:
    void poll_input(Engine&) override;
};

}  // namespace engine
