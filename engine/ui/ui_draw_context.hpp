#pragma once
// What an interface element draws with: the painter (output pixels, origin top-left, y down) and the
// map from an element's own units to those pixels.
#include <SDL.h>

#include "engine/core/math.hpp"

namespace engine {

class Painter;
class Transform;

// local -> output pixels: origin + x_axis * x + y_axis * y.
struct ElementFrame {
    Vec2 origin, x_axis, y_axis;
    // Output pixels per local unit along x (the canvas scale times the element's own scale).
    float scale() const { return x_axis.length(); }
    SDL_FPoint map(Vec2 local) const {
        const Vec2 p = origin + x_axis * local.x + y_axis * local.y;
        return {p.x, p.y};
    }
};

struct UiDrawContext {
    Painter& painter;
    float output_height;
    // The element's frame from its transform (world = screen pixels, origin bottom-left).
    ElementFrame frame(const Transform& transform) const;
};

SDL_Vertex ui_vertex(SDL_FPoint position, Color color, Vec2 uv = {});

}  // namespace engine
