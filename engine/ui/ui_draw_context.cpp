#include "engine/ui/ui_draw_context.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/painter.hpp"

namespace engine {

ElementFrame UiDrawContext::frame(const Transform& transform) const {
    const auto to_output = [&](Vec2 local) {
        const Vec2 screen = transform.transform_point(local);
        return Vec2{screen.x, output_height - screen.y};
    };
    const Vec2 origin = to_output({0, 0});
    return {origin, to_output({1, 0}) - origin, to_output({0, 1}) - origin};
}

SDL_Vertex ui_vertex(SDL_FPoint position, Color color, Vec2 uv) {
    return SDL_Vertex{position, to_sdl_color(color), SDL_FPoint{uv.x, uv.y}};
}

}  // namespace engine
