#pragma once
// One of nine looping tween animations (pulse, bob, circle, hop, wiggle) on its own object, switched
// on and off through `on` and changed through `typ_animacie` while running. The level map switches the
// walking figure's animation on exactly while the figure walks.
//
// Set-up (when first active and at every restart) reads the object's local x scale as the base size
// and its local position as the start of moves. Every frame: `on` going false resets the scale and
// turns the object upright over 0.2 s, then cancels every tween on the object (the position stays
// where the animation left it); `on` going true restarts; a new `typ_animacie` while on restarts at
// once. Since typ_animacie_zaloha starts at 0, the first frame always restarts the animation.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class funny_tween : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    // Seconds: animation 1's pulse; animations 1, 4 and 5 take their second tween's delay from it.
    float rychlost = 0.75f;
    bool on = true;
    // 1 to 9; anything else animates nothing.
    int typ_animacie = 1;
    int typ_animacie_zaloha = 0;
    bool on_zaloha = true;
    float pociatocna_scale = 1;
    engine::Vec2 pociatocna_poloha{};

    void on_first_active() override;
    void on_frame() override;

  private:
    void nastav();
    void zastav();
};

}  // namespace game
