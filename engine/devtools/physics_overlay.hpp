#pragma once
// The physics debug picture over the game, shown and hidden by a key (F1 in the game): every
// collider, trigger, joint and contact point of the active scene's physics world, drawn through the
// main camera over the world and the interface, with a one-line legend of its colours at the
// bottom-left. Add it after the InputSystem (it reads the key in poll_input) and after the UiSystem
// (render() draws after the canvases, and the legend is an immediate-mode GUI box).
#include "engine/core/system.hpp"
#include "engine/input/key.hpp"

namespace engine {

class PhysicsOverlay : public System {
  public:
    explicit PhysicsOverlay(Key toggle = Key::f1) : toggle_(toggle) {}

    void poll_input(Engine& engine) override;
    void render(Scene& scene) override;

    bool shown() const { return shown_; }
    void set_shown(bool shown) { shown_ = shown; }

  private:
    Key toggle_;
    bool shown_ = false;
};

}  // namespace engine
