#pragma once
// The hand pointer: on the main camera of each scene with buttons (the buttons call it), or on a
// world object with a collider, where the mouse entering and leaving the collider switches it.
// show_hand() shows the sprite `cursorTexture` with its active point `hotSpot` (pixels from its
// top-left) as the pointer (a missing sprite leaves the pointer as it is); restore_pointer() brings
// the system pointer back. `ruka` tells which is wanted.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class set_cursor : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    // The hand pointer image.
    std::string cursorTexture;
    // "automatic" (handed to the system) or "software" (drawn by the game).
    std::string cursorMode = "automatic";
    // The image's active point, pixels.
    engine::Vec2 hotSpot;
    // The hand pointer is shown.
    bool ruka = false;

    void show_hand();
    void restore_pointer();

    void on_pointer_enter(const engine::PointerEvent&) override { show_hand(); }
    void on_pointer_exit(const engine::PointerEvent&) override { restore_pointer(); }
};

}  // namespace game
