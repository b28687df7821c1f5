#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/render/screen.hpp"

namespace engine {

TypeInfo Canvas::describe() {
    return engine::describe<Canvas>("Canvas")
        .field("sort_order", &Canvas::sort_order_)
        .field("reference_resolution", &Canvas::reference_resolution_)
        .field("match_width_or_height", &Canvas::match_width_or_height_);
}

Vec2 screen_pixels() { return {float(Screen::width()), float(Screen::height())}; }

float Canvas::scale_for(Vec2 screen) const {
    if (reference_resolution_.x <= 0 || reference_resolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float by_width = std::log2(screen.x / reference_resolution_.x);
    const float by_height = std::log2(screen.y / reference_resolution_.y);
    return std::exp2(lerp(by_width, by_height, match_width_or_height_));
}

float Canvas::scale() const { return scale_for(screen_pixels()); }

Vec2 Canvas::size() const { return screen_pixels() / scale(); }

void Canvas::fit_to_screen() {
    const float s = scale();
    Transform& t = transform();
    const Vec2 centre = screen_pixels() * 0.5f;
    if (t.local_position().xy() != centre) t.set_local_position(centre);
    if (t.local_scale() != Vec2{s, s}) t.set_local_scale({s, s});
    if (t.local_rotation() != 0) t.set_local_rotation(0);
}

}  // namespace engine
