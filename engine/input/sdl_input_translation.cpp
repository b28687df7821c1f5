/*
 * Turns one SDL event into zero, one or two engine events appended to the caller's list, keeping
 * no state between calls. translate_sdl_event picks the case by event type, and small mapping
 * functions turn SDL codes into engine enums; a code without a counterpart gives nullopt and the
 * event is dropped. Mouse and finger positions both go through window_frame, which asks SDL for
 * the window's size at each call, so a resize or a change of pixel density takes effect with the
 * next event.
 */
#include "engine/input/sdl_input_translation.hpp"

#include <algorithm>

namespace engine {
namespace {

// Sizes needed to convert positions. Points are the units of SDL's mouse coordinates; on a
// high-density display a window 1280 points wide may have 2560 pixels, giving a scale of 2.
struct WindowFrame {
    Vec2 pixels_per_point{1, 1};
    float height_pixels = 0;
    Vec2 size_pixels;
};

WindowFrame window_frame(Uint32 window_id) {
    WindowFrame f;
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    // When the event's id matches no window, the window under the mouse stands in.
    if (!window) window = SDL_GetMouseFocus();
    if (!window) return f;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    // A zero size would divide by zero, so the scale then stays 1.
    if (w > 0 && h > 0) f.pixels_per_point = {float(pw) / float(w), float(ph) / float(h)};
    f.height_pixels = float(ph);
    f.size_pixels = {float(pw), float(ph)};
    return f;
}

// Scales points to pixels and flips y. In a window of 1280x720 points and 2560x1440 pixels, the
// point (100, 50) becomes (200, 1440 - 100) = (200, 1340).
Vec2 window_point_to_screen(Uint32 window_id, int x, int y) {
    const WindowFrame f = window_frame(window_id);
    return {float(x) * f.pixels_per_point.x, f.height_pixels - float(y) * f.pixels_per_point.y};
}

// Further buttons, such as the side buttons, give nullopt.
std::optional<MouseButton> mouse_button_from_sdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::middle;
        default:
            return std::nullopt;
    }
}

// Mapped case by case, so GamepadAxis need not share SDL's order or values.
std::optional<GamepadAxis> gamepad_axis_from_sdl(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::left_x;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::left_y;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::right_x;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::right_y;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::left_trigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::right_trigger;
        default:
            return std::nullopt;
    }
}

// Buttons not listed here, such as the guide button, give nullopt and produce no event.
std::optional<GamepadButton> gamepad_button_from_sdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::a;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::b;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::x;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::left_shoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::right_shoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::left_stick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::right_stick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::dpad_up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::dpad_down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::dpad_left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::dpad_right;
        default:
            return std::nullopt;
    }
}

// SDL's sticks are y-down in -32768..32767, triggers 0..32767.
float gamepad_value(GamepadAxis axis, Sint16 raw) {
    // The negative range is one longer: -32768 / 32767 is slightly below -1, so it is clamped.
    float v = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    // Only the sticks' vertical axes are negated: a stick pushed fully up reads -32768 and gives
    // 1. Triggers stay within 0 to 1.
    return axis == GamepadAxis::left_y || axis == GamepadAxis::right_y ? -v : v;
}

// SDL reports fingers as fractions of the window with y down, so they are multiplied by the pixel
// size and not by the point scale. In 2560x1440 pixels, (0.25, 0.25) becomes (640, 0.75 * 1440) =
// (640, 1080).
void translate_finger(const SDL_TouchFingerEvent& e, FingerAction action, std::vector<InputEvent>& out) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    const WindowFrame f = window_frame(e.windowID);
    const Vec2 position{e.x * f.size_pixels.x, (1.0f - e.y) * f.size_pixels.y};
    out.push_back(FingerEvent{std::int64_t(e.fingerId), action, position});
}

}  // namespace

// Takes the keycode, which follows the keyboard layout, and not the scancode. The three range
// checks rely on letters, digits and F1 to F12 being consecutive both in SDL and in Key: SDLK_c
// lies 2 after SDLK_a and so gives Key::a + 2, Key::c. A new key must not be inserted inside these
// runs.
std::optional<Key> key_from_sdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(int(Key::a) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(int(Key::digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(int(Key::f1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_UP:
            return Key::up;
        case SDLK_DOWN:
            return Key::down;
        case SDLK_LEFT:
            return Key::left;
        case SDLK_RIGHT:
            return Key::right;
        case SDLK_SPACE:
            return Key::space;
        case SDLK_ESCAPE:
            return Key::escape;
        case SDLK_RETURN:
        // Both enter keys report as the same Key.
        case SDLK_KP_ENTER:
            return Key::enter;
        case SDLK_BACKSPACE:
            return Key::backspace;
        case SDLK_TAB:
            return Key::tab;
        case SDLK_LSHIFT:
            return Key::left_shift;
        case SDLK_RSHIFT:
            return Key::right_shift;
        case SDLK_LCTRL:
            return Key::left_control;
        case SDLK_RCTRL:
            return Key::right_control;
        case SDLK_LALT:
            return Key::left_alt;
        case SDLK_RALT:
            return Key::right_alt;
        default:
            return std::nullopt;
    }
}

void translate_sdl_event(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send more key-down events; dropping the repeats leaves one down
            // event per press.
            if (event.key.repeat) return;
            if (auto key = key_from_sdl(event.key.keysym.sym))
                out.push_back(KeyEvent{*key, event.type == SDL_KEYDOWN});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            out.push_back(MouseMoveEvent{
                window_point_to_screen(event.motion.windowID, event.motion.x, event.motion.y)});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            if (auto button = mouse_button_from_sdl(event.button.button)) {
                // The move goes first so that the button event is applied with the mouse already
                // at the click, even if no motion event preceded it.
                out.push_back(MouseMoveEvent{
                    window_point_to_screen(event.button.windowID, event.button.x, event.button.y)});
                out.push_back(MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            return;
        case SDL_FINGERDOWN:
            translate_finger(event.tfinger, FingerAction::down, out);
            return;
        case SDL_FINGERMOTION:
            translate_finger(event.tfinger, FingerAction::move, out);
            return;
        case SDL_FINGERUP:
            translate_finger(event.tfinger, FingerAction::up, out);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            // Touches are cancelled and not lifted, so going to the background does not count as a
            // release.
            out.push_back(CancelTouchesEvent{});
            out.push_back(FocusLostEvent{});
            return;
        case SDL_WINDOWEVENT:
            // Only losing the focus cancels touches here; minimizing or hiding sends the focus
            // loss alone.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back(CancelTouchesEvent{});
            // A browser's hidden tab arrives as a hidden window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN)
                out.push_back(FocusLostEvent{});
            return;
        case SDL_CONTROLLERAXISMOTION:
            // The mapped axis is passed on because gamepad_value needs it to decide the sign.
            if (auto axis = gamepad_axis_from_sdl(event.caxis.axis))
                out.push_back(GamepadAxisEvent{*axis, gamepad_value(*axis, event.caxis.value)});
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = gamepad_button_from_sdl(event.cbutton.button))
                out.push_back(GamepadButtonEvent{*button, event.type == SDL_CONTROLLERBUTTONDOWN});
            return;
        default:
            return;
    }
}

}  // namespace engine
