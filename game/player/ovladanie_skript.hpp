#pragma once
// The four on-screen touch buttons of a level ("left_btn", "right_btn", "up_btn", "down_btn":
// colliders on the layer "UI" in the world) turned into four class-wide flags that the player
// controller merges into its input. One instance per level, on the object that carries the buttons.
// Every frame it looks at each current touch; once the level is won or failed it switches its own
// object off and clears the flags.
//
// It also keeps the buttons where a thumb finds them: every frame each button is placed and sized
// from the screen (touch_layout), so camera zoom and shake leave them where they are drawn. A
// button's child "face" is its picture (with the glyph under it), brighter and smaller while held;
// the faces hide when a key or gamepad is used and come back at the next touch of a finger.
#include <array>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/input/touch.hpp"

namespace engine {
class CircleCollider;
class Collider;
class SceneNeeds;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ovladanie_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    static bool left;
    static bool right;
    static bool up;
    static bool down;
    // The faces are shown: true until a key or gamepad is used, again from the next touch. Lives
    // for the run, so the next level starts the way the player last played.
    static bool buttons_shown;

    void resetuj_buttons();
    // One touch: finds the button under it and applies the press and release rules.
    void HandleTouch(int touchFingerId, engine::Vec3 touchPosition, engine::TouchPhase touchPhase);
    // hit: the "UI" collider under the touch, or nullptr. The finger id is not used: a press by one
    // finger can be released by another.
    void ovladanie_buttons(const engine::Collider* hit, int touchFingerId, engine::Vec3 touchPosition,
                           engine::TouchPhase touchPhase);
    void cekuj_vypnutie();

    // The four buttons and their faces, in the order left, right, up, down.
    void find_parts(engine::SceneNeeds& needs);
    // Places and sizes the buttons for the current screen and camera.
    void lay_out_buttons();

    void on_first_active() override;
    void on_frame() override;
    void after_frame() override;

  private:
    struct Button {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::CircleCollider> hit;
        engine::Ref<engine::SpriteRenderer> face;
    };
    // What the layout was last worked out from.
    struct LayoutInputs {
        int x = 0, y = 0, width = 0, height = 0;
        float pixels_per_inch = 0;
        float orthographic_size = 0;
        bool large = false, left_handed = false;
        std::array<bool, 4> held{};
        bool operator==(const LayoutInputs&) const = default;
    };
    void show_faces();
    std::array<Button, 4> buttons_;
    bool laid_out_ = false;
    LayoutInputs last_layout_;
};

}  // namespace game
