/*
 * Folds a frame's device events into state that game code can query. Each frame needs
 * begin_frame(), then apply() for every event, then end_frame(): edges gather in between, and
 * touches() changes only in the last step. Held keys, axes and the mouse position carry over from
 * frame to frame. Fingers and the mouse go through separate trackers, whose touches are joined at
 * the end.
 */
#include "engine/input/input.hpp"

#include <cmath>

namespace engine {
namespace {
// The mouse's stand-in finger inside its own tracker.
constexpr std::int64_t kMouseFinger = 0;
}  // namespace

void Input::begin_frame() {
    pressed_.reset();
    released_.reset();
    mouse_pressed_.reset();
    mouse_released_.reset();
    gamepad_pressed_.reset();
    stick_pushed_ = false;
    focus_lost_ = false;
}

void Input::apply(const InputEvent& event) {
    std::visit([this](const auto& e) { on(e); }, event);
}

void Input::end_frame() {
    fingers_.close_frame();
    mouse_touch_.close_frame();
    touches_ = fingers_.touches();
    for (Touch t : mouse_touch_.touches()) {
        t.finger_id = kMouseTouchId;
        touches_.push_back(t);
    }
}

void Input::on(const KeyEvent& e) {
    const std::size_t i = index(e.key);
    // Edges come from comparing with the held bit, so a repeated down event is not a new press. A
    // down and an up within one frame set both edges and leave the key not held.
    if (e.down && !held_[i]) pressed_[i] = true;
    if (!e.down && held_[i]) released_[i] = true;
    held_[i] = e.down;
}

void Input::on(const MouseMoveEvent& e) {
    mouse_position_ = e.position;
    mouse_present_ = true;
    if (mouse_as_touch_) mouse_touch_.apply({kMouseFinger, FingerAction::move, e.position});
}

void Input::on(const MouseButtonEvent& e) {
    const std::size_t i = index(e.button);
    mouse_present_ = true;
    if (e.down && !mouse_held_[i]) mouse_pressed_[i] = true;
    if (!e.down && mouse_held_[i]) mouse_released_[i] = true;
    mouse_held_[i] = e.down;
    // The event carries no position, so the touch starts or ends where the mouse was last
    // reported.
    if (mouse_as_touch_ && e.button == MouseButton::left)
        mouse_touch_.apply({kMouseFinger, e.down ? FingerAction::down : FingerAction::up, mouse_position_});
}

void Input::on(const CancelTouchesEvent&) {
    fingers_.cancel_all();
    mouse_touch_.cancel_all();
}

void Input::on(const GamepadAxisEvent& e) {
    const bool stick = e.axis == GamepadAxis::left_x || e.axis == GamepadAxis::left_y;
    // Only the left stick counts, and only from half way. A value of 0.3 is outside the dead zone
    // and steers, yet does not mark the gamepad as used.
    if (stick && std::fabs(e.value) >= 0.5f) stick_pushed_ = true;
    gamepad_axes_[index(e.axis)] = e.value;
}

void Input::on(const GamepadButtonEvent& e) {
    const std::size_t i = index(e.button);
    if (e.down && !gamepad_held_[i]) gamepad_pressed_[i] = true;
    gamepad_held_[i] = e.down;
}

// Presses already noted this frame stay until begin_frame(); only the held state and the axes drop
// at once.
void Input::on(const GamepadResetEvent&) {
    gamepad_axes_ = {};
    gamepad_held_.reset();
}

void Input::set_mouse_as_touch(bool on) {
    if (on == mouse_as_touch_) return;
    mouse_as_touch_ = on;
    // Switching in the middle of a click keeps the touches consistent: turning off cancels the
    // mouse's touch, turning on with the button held starts one.
    if (!on)
        mouse_touch_.cancel_all();
    else if (mouse_held(MouseButton::left))
        mouse_touch_.apply({kMouseFinger, FingerAction::down, mouse_position_});
}

float Input::key_axis(Key negative, Key negative_alt, Key positive, Key positive_alt) const {
    float value = 0;
    if (key_held(negative) || key_held(negative_alt)) value -= 1;
    if (key_held(positive) || key_held(positive_alt)) value += 1;
    return value;
}

float Input::gamepad_axis_value(GamepadAxis stick, GamepadButton negative, GamepadButton positive) const {
    // The d-pad wins over the stick when exactly one direction is held; with both or neither, the
    // stick decides. A stick value of 0.15 reads 0, and -1.2 reads -1.
    if (gamepad_held(negative) != gamepad_held(positive)) return gamepad_held(positive) ? 1.0f : -1.0f;
    float value = gamepad_axis(stick);
    return std::fabs(value) < kGamepadDeadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

float Input::axis_raw(std::string_view name) const {
    float keys = 0, pad = 0;
    if (name == "Horizontal") {
        keys = key_axis(Key::left, Key::a, Key::right, Key::d);
        pad = gamepad_axis_value(GamepadAxis::left_x, GamepadButton::dpad_left, GamepadButton::dpad_right);
    } else if (name == "Vertical") {
        keys = key_axis(Key::down, Key::s, Key::up, Key::w);
        pad = gamepad_axis_value(GamepadAxis::left_y, GamepadButton::dpad_down, GamepadButton::dpad_up);
    }
    // Keys win over the gamepad: with D held and the stick at -0.8, "Horizontal" is 1.
    return keys != 0 ? keys : pad;
}

}  // namespace engine
