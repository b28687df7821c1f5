/*
 * Turns the size of the screen or camera view into a canvas scale, and places the canvas object to
 * match. covered_pixels() picks the area, scale_for() derives the scale, and size() and
 * fit_to_screen() build on both. camera() steers the path: null means screen pixels, otherwise the
 * world in front of that camera. fit_to_screen() has to run before layout, and bounds() reads the
 * transform it wrote.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

TypeInfo Canvas::describe() {
    return engine::describe<Canvas>("Canvas")
        .inherit(type_of<Renderer>())
        .property("render_mode", &Canvas::mode_name, &Canvas::set_mode_name)
        .field("sort_order", &Canvas::sort_order_)
        .field("reference_resolution", &Canvas::reference_resolution_)
        .field("match_width_or_height", &Canvas::match_width_or_height_)
        .field("fit_reference", &Canvas::fit_reference_)
        .field("camera", &Canvas::camera_)
        .field("plane_distance", &Canvas::plane_distance_);
}

Vec2 screen_pixels() {
    return {float(Screen::width()), float(Screen::height())};
}

std::string Canvas::mode_name() const {
    return mode_ == CanvasMode::camera ? "camera" : "overlay";
}

void Canvas::set_mode_name(std::string name) {
    if (name == "overlay")
        mode_ = CanvasMode::overlay;
    else if (name == "camera")
        mode_ = CanvasMode::camera;
    else
        throw FieldError("expected \"overlay\" or \"camera\", got \"" + name + "\"");
}

Camera* Canvas::camera() const {
    if (mode_ != CanvasMode::camera) return nullptr;
    if (camera_) return camera_.get();
    return Camera::main(scene());
}

bool Canvas::is_root() const {
    // The search starts at the parent so that the canvas does not find itself.
    const SceneObject* parent = object().parent();
    return !parent || !parent->get_component_in_parent<Canvas>(true);
}

void Canvas::set_camera(Camera* camera) {
    camera_.reset(camera);
}

Vec2 Canvas::covered_pixels() const {
    if (const Camera* c = camera()) {
        const IntRect r = c->pixel_rect();
        return {float(r.w), float(r.h)};
    }
    return screen_pixels();
}

float Canvas::scale_for(Vec2 screen) const {
    // A zero or negative size yields 1, which keeps the logarithms defined and spares size() a
    // division by zero.
    if (reference_resolution_.x <= 0 || reference_resolution_.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    if (fit_reference_)
        return std::min(screen.x / reference_resolution_.x, screen.y / reference_resolution_.y);
    // Blending exponents lets doubling and halving cancel out. With a 1280x720 reference and a
    // match of 0.5, a 2560x720 screen gives 1 and 0, so 2^0.5, about 1.41; a 2560x360 one gives 1
    // and -1, so exactly 1.
    const float by_width = std::log2(screen.x / reference_resolution_.x);
    const float by_height = std::log2(screen.y / reference_resolution_.y);
    return std::exp2(lerp(by_width, by_height, match_width_or_height_));
}

float Canvas::scale() const {
    return scale_for(covered_pixels());
}

Vec2 Canvas::size() const {
    return covered_pixels() / scale();
}

void Canvas::fit_to_screen() {
    Transform& t = transform();
    Vec3 position;
    float s = scale(), rotation = 0;
    if (const Camera* c = camera()) {
        // The view is twice the orthographic size high, so a size of 5 over 720 pixels gives 10 /
        // 720, about 0.014 world units per pixel. The floor of 1 avoids dividing by a zero height.
        const float world_per_pixel = 2 * c->orthographic_size() / std::max(1.0f, covered_pixels().y);
        const Vec3 eye = c->transform().position();
        position = {eye.x, eye.y, eye.z + plane_distance_};
        s *= world_per_pixel;
        rotation = c->transform().rotation();
    } else {
        const Vec2 centre = screen_pixels() * 0.5f;
        position = {centre.x, centre.y, t.local_position().z};
    }
    // Writing only changed values leaves the transform untouched while screen and camera stand
    // still.
    if (t.local_position() != position) t.set_local_position(position);
    if (t.local_scale() != Vec2{s, s}) t.set_local_scale({s, s});
    if (t.local_rotation() != rotation) t.set_local_rotation(rotation);
}

bool Canvas::take_full_layout() {
    const Vec2 now = size();
    const bool full = full_layout_ || now != laid_out_size_;
    // Flag and size are both updated on each call, so a second call with nothing changed in
    // between returns false.
    full_layout_ = false;
    laid_out_size_ = now;
    return full;
}

Vec2 Canvas::screen_to_world(Vec2 screen) const {
    if (const Camera* c = camera()) return c->screen_to_world({screen.x, screen.y, 0}).xy();
    return screen;
}

WorldBounds Canvas::bounds() const {
    WorldBounds b;
    if (!camera() || !is_root()) return b;
    const Vec2 half = size() * 0.5f;
    for (Vec2 corner :
         {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}})
        b.add(transform().transform_point(corner));
    return b;
}

void Canvas::draw(DrawContext& context) const {
    // In overlay mode camera() is null and cannot equal the context's camera, so nothing is drawn
    // here.
    if (camera() != &context.camera()) return;
    const UiDrawContext ui{context.painter(), [&context](Vec2 world) { return context.to_pixel(world); }};
    std::vector<Graphic*> graphics;
    collect_graphics(*this, graphics);
    for (Graphic* g : graphics) g->draw(ui);
}

}  // namespace engine
