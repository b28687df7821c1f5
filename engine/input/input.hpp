#pragma once
// What the devices say this frame: keys, mouse, touches and the gamepad, and the raw axes built from
// them. Events change it as they are applied; begin_frame() starts a new frame (clearing the
// pressed/released edges) and end_frame() settles the touches. The InputSystem does both around
// every frame's events, so game code only reads.
//
// Positions are screen pixels with the origin at the bottom-left.
// Axes "Horizontal" and "Vertical": arrows and A/D or S/W give -1, 0 or +1 (both directions held: 0);
// with no key held the gamepad's d-pad gives +-1 and its left stick its value outside the dead zone.
#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/input/touch.hpp"
#include "engine/input/touch_tracker.hpp"

namespace engine {

class Input {
  public:
    void begin_frame();
    void apply(const InputEvent& event);
    void end_frame();

    bool key_held(Key key) const { return held_[index(key)]; }
    bool key_pressed(Key key) const { return pressed_[index(key)]; }
    bool key_released(Key key) const { return released_[index(key)]; }

    // "Horizontal" or "Vertical"; any other name reads 0.
    float axis_raw(std::string_view name) const;

    Vec2 mouse_position() const { return mouse_position_; }
    // A mouse has reported itself (moved or clicked) at least once; runs with only touches have none.
    bool mouse_present() const { return mouse_present_; }
    bool mouse_held(MouseButton b) const { return mouse_held_[index(b)]; }
    bool mouse_pressed(MouseButton b) const { return mouse_pressed_[index(b)]; }
    bool mouse_released(MouseButton b) const { return mouse_released_[index(b)]; }

    // With mouse-as-touch on, the left mouse button also appears among the touches, with finger id
    // kMouseTouchId, so that code written for touches works with a mouse on the desktop.
    void set_mouse_as_touch(bool on);
    bool mouse_as_touch() const { return mouse_as_touch_; }
    // This frame's touches, in the order their fingers came down (the mouse's last).
    const std::vector<Touch>& touches() const { return touches_; }

    // A FocusLostEvent came this frame: the game should pause itself.
    bool focus_lost() const { return focus_lost_; }
    // A key or gamepad button went down, or a stick was pushed, this frame: the player is using
    // keys or a gamepad rather than the touch screen.
    bool keys_or_gamepad_used() const { return pressed_.any() || gamepad_pressed_.any() || stick_pushed_; }

    float gamepad_axis(GamepadAxis axis) const { return gamepad_axes_[static_cast<std::size_t>(axis)]; }
    bool gamepad_held(GamepadButton b) const { return gamepad_held_[index(b)]; }
    bool gamepad_pressed(GamepadButton b) const { return gamepad_pressed_[index(b)]; }

  private:
    template <class E>
    static std::size_t index(E e) {
        return static_cast<std::size_t>(e);
    }
    void on(const KeyEvent& e);
    void on(const MouseMoveEvent& e);
    void on(const MouseButtonEvent& e);
    void on(const FingerEvent& e) { fingers_.apply(e); }
    void on(const CancelTouchesEvent&);
    void on(const FocusLostEvent&) { focus_lost_ = true; }
    void on(const GamepadAxisEvent& e);
    void on(const GamepadButtonEvent& e);
    void on(const GamepadResetEvent&);
    float key_axis(Key negative, Key negative_alt, Key positive, Key positive_alt) const;
    float gamepad_axis_value(GamepadAxis stick, GamepadButton negative, GamepadButton positive) const;

    std::bitset<kKeyCount> held_, pressed_, released_;
    Vec2 mouse_position_;
    bool mouse_present_ = false;
    std::bitset<kMouseButtonCount> mouse_held_, mouse_pressed_, mouse_released_;
    bool mouse_as_touch_ = false;
    TouchTracker fingers_;
    TouchTracker mouse_touch_;
    std::vector<Touch> touches_;
    std::array<float, kGamepadAxisCount> gamepad_axes_{};
    std::bitset<kGamepadButtonCount> gamepad_held_, gamepad_pressed_;
    bool stick_pushed_ = false;
    bool focus_lost_ = false;
};

}  // namespace engine
