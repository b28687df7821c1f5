#pragma once
// What an interface element draws with: the painter (output pixels, origin top-left, y down) and the
// maps from an element's own units to those pixels.
#include <SDL.h>

#include <functional>

#include "engine/core/math.hpp"
#include "engine/render/painter.hpp"

namespace engine {

class Transform;

// A y-down frame on the output: point (x, y) of it is origin + x_axis * x + y_axis * y. Text lays out
// in such a frame (pixels of the font), images draw their rect in one.
struct DownFrame {
    Vec2 origin, x_axis{1, 0}, y_axis{0, 1};
    SDL_FPoint map(Vec2 p) const {
        const Vec2 q = origin + x_axis * p.x + y_axis * p.y;
        return {q.x, q.y};
    }
    // Unturned and unmirrored: x runs right and y down on the output.
    bool axis_aligned() const { return x_axis.y == 0 && y_axis.x == 0 && x_axis.x > 0 && y_axis.y > 0; }
    // A sprite quad covering (min, min + size) of this frame, turned with it. Mirroring is not kept.
    SpriteQuad quad(const Image* image, IntRect source, Vec2 min, Vec2 size, Color color) const;
};

// local (y up) -> output pixels: origin + x_axis * x + y_axis * y.
struct ElementFrame {
    Vec2 origin, x_axis, y_axis;
    // Output pixels per local unit along x (the canvas scale times the element's own scale).
    float scale() const { return x_axis.length(); }
    SDL_FPoint map(Vec2 local) const {
        const Vec2 p = origin + x_axis * local.x + y_axis * local.y;
        return {p.x, p.y};
    }
    // The y-down frame whose origin is the local point top_left and whose unit is `unit` local units.
    DownFrame down_from(Vec2 top_left, float unit = 1) const {
        const SDL_FPoint o = map(top_left);
        return {{o.x, o.y}, x_axis * unit, y_axis * -unit};
    }
};

struct UiDrawContext {
    Painter& painter;
    // World point of the canvas's elements -> output pixels of the painter's viewport.
    std::function<Vec2(Vec2)> to_output;
    ElementFrame frame(const Transform& transform) const;
};

// The map of an overlay canvas: world positions are screen pixels, origin bottom-left.
std::function<Vec2(Vec2)> overlay_to_output(float output_height);

SDL_Vertex ui_vertex(SDL_FPoint position, Color color, Vec2 uv = {});
// A small white picture: plain rectangles draw as tinted quads of it.
const Image& white_image();
// Blends a colour over the output rectangle between two corners (SDL's fast rectangle fill).
void fill_output_rect(Painter& painter, SDL_FPoint a, SDL_FPoint b, Color color);

}  // namespace engine
