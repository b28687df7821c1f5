#pragma once
// The pointer's picture: a sprite with a hot spot (the pixel that points, from the sprite's top-left),
// or the system's own arrow. Hardware mode hands the picture to the system (SDL colour cursor); where
// the system cannot take one (no display), or in software mode, the UI system draws it at the mouse
// after the canvases. Class-wide: one pointer for the whole program.
#include "engine/core/math.hpp"

namespace engine {

class Painter;
struct Sprite;

enum class PointerImageMode { hardware, software };

class PointerImage {
  public:
    static void show(const Sprite& sprite, Vec2 hot_spot, PointerImageMode mode = PointerImageMode::hardware);
    // Back to the system pointer.
    static void restore();

    static const Sprite* sprite() { return state().sprite; }
    static Vec2 hot_spot() { return state().hot_spot; }
    static PointerImageMode mode() { return state().mode; }
    // True when the system shows the picture itself.
    static bool in_hardware() { return state().cursor != nullptr; }

    // Draws the picture at the mouse (screen pixels, origin bottom-left) unless the system shows it.
    static void draw_software(Painter& painter, Vec2 mouse);
    static void reset_class_state() { restore(); }

  private:
    struct State {
        const Sprite* sprite = nullptr;
        Vec2 hot_spot;
        PointerImageMode mode = PointerImageMode::hardware;
        void* cursor = nullptr;  // SDL_Cursor
    };
    static State& state();
};

}  // namespace engine
