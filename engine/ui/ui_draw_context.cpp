/*
 * Carries positions from an element's own units to output pixels and builds the quads, vertices
 * and plain rectangles drawn there. UiDrawContext::frame joins the element's transform with the
 * canvas map into an origin and two axes, which the frames then apply to each point.
 */
#include "engine/ui/ui_draw_context.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/transform.hpp"
#include "engine/render/render_device.hpp"

namespace engine {

SpriteQuad DownFrame::quad(const Image* image, IntRect source, Vec2 min, Vec2 size, Color color) const {
    const SDL_FPoint corner = map(min);
    SpriteQuad q;
    q.image = image;
    q.source = source;
    q.x = corner.x;
    q.y = corner.y;
    // Axis lengths carry the scale and the x axis alone gives the turn: an x axis of (0, 2)
    // doubles the width and turns the quad by 90 degrees.
    q.w = size.x * x_axis.length();
    q.h = size.y * y_axis.length();
    q.angle = std::atan2(x_axis.y, x_axis.x) * kRadToDeg;
    q.color = color;
    return q;
}

ElementFrame UiDrawContext::frame(const Transform& transform) const {
    const auto map = [&](Vec2 local) { return to_output(transform.transform_point(local)); };
    // Mapping three points and subtracting the origin leaves pure directions. On an overlay 600
    // high, an identity transform gives origin (0, 600), x axis (1, 0) and y axis (0, -1).
    const Vec2 origin = map({0, 0});
    return {origin, map({1, 0}) - origin, map({0, 1}) - origin};
}

std::function<Vec2(Vec2)> overlay_to_output(float output_height) {
    return [output_height](Vec2 screen) { return Vec2{screen.x, output_height - screen.y}; };
}

SDL_Vertex ui_vertex(SDL_FPoint position, Color color, Vec2 uv) {
    return SDL_Vertex{position, to_sdl_color(color), SDL_FPoint{uv.x, uv.y}};
}

void fill_output_rect(Painter& painter, SDL_FPoint a, SDL_FPoint b, Color color) {
    // Edges on whole pixels: a renderer that cuts a width of 1023.99 to 1023 would leave a bright
    // column beside a full-screen dim on a screen the canvas scales by a fraction.
    const float left = std::round(std::min(a.x, b.x)), right = std::round(std::max(a.x, b.x));
    // The smaller and larger values are sorted out here, so the corners may come in either order.
    const float top = std::round(std::min(a.y, b.y)), bottom = std::round(std::max(a.y, b.y));
    painter.fill_rect({left, top, right - left, bottom - top}, color);
}

const Image& white_image() {
    // Built on the first call and kept until the program ends, so callers may hold its address.
    static const std::unique_ptr<Image> image = [] {
        auto i = std::make_unique<Image>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) i->set_pixel(x, y, {255, 255, 255, 255});
        return i;
    }();
    return *image;
}

}  // namespace engine
