#pragma once
// The four on-screen touch buttons of a level ("left_btn", "right_btn", "up_btn", "down_btn":
// colliders on the layer "UI" in the world) turned into four class-wide flags that the player
// controller merges into its input. One instance per level, on the object that carries the buttons.
// Every frame it looks at each current touch; once the level is won or failed it switches its own
// object off and clears the flags.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/input/touch.hpp"

namespace engine {
class Collider;
}

namespace game {

class ovladanie_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    static bool left;
    static bool right;
    static bool up;
    static bool down;

    void resetuj_buttons();
    // One touch: finds the button under it and applies the press and release rules.
    void HandleTouch(int touchFingerId, engine::Vec3 touchPosition, engine::TouchPhase touchPhase);
    // hit: the "UI" collider under the touch, or nullptr. The finger id is not used: a press by one
    // finger can be released by another.
    void ovladanie_buttons(const engine::Collider* hit, int touchFingerId, engine::Vec3 touchPosition,
                           engine::TouchPhase touchPhase);
    void cekuj_vypnutie();

    void on_first_active() override;
    void on_frame() override;
};

}  // namespace game
