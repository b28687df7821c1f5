/*
 * Maps points between world, viewport and screen for an orthographic camera, and chooses the
 * scene's main camera. World points are turned into the camera's own axes and scaled so that the
 * view spans 0 to 1; the viewport rectangle, held as fractions of the screen, then places that
 * range in pixels. The conversions take the screen size and transform at the time of the call, so
 * results go stale when either changes. Clear mode, layers and viewport are also exposed in a data
 * form whose setters reject bad input before changing the camera.
 */
#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

// The hidden helper layer that no camera draws unless told to.
LayerMask default_culling_mask() {
    int hidden = Layers::index("neviditelna_hladina");
    // If no layer has that name, the mask stays complete. The lookup happens when a camera is
    // constructed.
    return hidden < 0 ? kAllLayers : (kAllLayers & ~(1u << hidden));
}

}  // namespace

Camera::Camera() : culling_mask_(default_culling_mask()) {}

TypeInfo Camera::describe() {
    return engine::describe<Camera>("Camera")
        .field("orthographic_size", &Camera::orthographic_size_)
        .field("depth", &Camera::depth_)
        .field("background", &Camera::background_)
        .property("clear", &Camera::clear_name, &Camera::set_clear_name)
        .property("culling_layers", &Camera::culling_layers, &Camera::set_culling_layers)
        .property("viewport", &Camera::viewport_rect, &Camera::set_viewport_rect);
}

// Among enabled cameras a tagged one wins at once, then the first with the expected name, then the
// one of greatest depth. On equal depth the earlier one stays: depths 0, 2, 2 give the second
// camera. Returns null if none is enabled.
Camera* Camera::main(const Scene& scene) {
    Camera* by_name = nullptr;
    Camera* deepest = nullptr;
    std::vector<Camera*> cameras;
    scene.collect_components(cameras);
    for (Camera* c : cameras) {
        if (!c->enabled()) continue;
        if (c->object().compare_tag("MainCamera")) return c;
        if (!by_name && c->object().name() == "main_camera") by_name = c;
        if (!deepest || c->depth() > deepest->depth()) deepest = c;
    }
    return by_name ? by_name : deepest;
}

std::string Camera::clear_name() const {
    switch (clear_) {
        case CameraClear::solid_color:
            return "solid";
        case CameraClear::depth_only:
            return "depth";
        case CameraClear::nothing:
            return "none";
    }
    return "solid";
}

void Camera::set_clear_name(std::string name) {
    if (name == "solid")
        clear_ = CameraClear::solid_color;
    else if (name == "depth")
        clear_ = CameraClear::depth_only;
    else if (name == "none")
        clear_ = CameraClear::nothing;
    else
        throw FieldError("\"solid\", \"depth\" or \"none\", got \"" + name + "\"");
}

std::vector<std::string> Camera::culling_layers() const {
    std::vector<std::string> names;
    // Visible layers without a name are left out, since the list can only hold names.
    for (int i = 0; i < kLayerCount; ++i)
        if (sees_layer(i) && !Layers::name(i).empty()) names.push_back(Layers::name(i));
    return names;
}

void Camera::set_culling_layers(std::vector<std::string> names) {
    // Collected in a local mask, so an unknown name throws with the old mask intact. Layers 0 and
    // 3 give 1 + 8 = 9; an empty list gives 0, no layers.
    LayerMask mask = 0;
    for (const auto& n : names) {
        if (n == "everything") {
            mask = kAllLayers;
            // The remaining names are still checked, so an unknown one after it throws too.
            continue;
        }
        int i = Layers::index(n);
        if (i < 0) throw FieldError("a layer name, got \"" + n + "\"");
        mask |= 1u << i;
    }
    culling_mask_ = mask;
}

std::vector<float> Camera::viewport_rect() const {
    return {viewport_origin_.x, viewport_origin_.y, viewport_size_.x, viewport_size_.y};
}

void Camera::set_viewport_rect(std::vector<float> r) {
    if (r.size() != 4) throw FieldError("[x, y, width, height]");
    viewport_origin_ = {r[0], r[1]};
    viewport_size_ = {r[2], r[3]};
}

float Camera::aspect() const {
    float w = viewport_size_.x * float(Screen::width());
    float h = viewport_size_.y * float(Screen::height());
    // A full viewport on 1920 by 1080 gives about 1.78. The fallback of 1 avoids dividing by a
    // height of 0.
    return h > 0 ? w / h : 1.0f;
}

IntRect Camera::pixel_rect() const {
    float sw = float(Screen::width()), sh = float(Screen::height());
    // Edges are rounded rather than sizes, so neighbouring viewports meet without gap or overlap:
    // on a screen 101 wide, two halves cover 0 to 51 and 51 to 101.
    int x0 = int(std::lround(viewport_origin_.x * sw));
    int x1 = int(std::lround((viewport_origin_.x + viewport_size_.x) * sw));
    // Viewport y counts up from the bottom, the pixel rectangle down from the top. A viewport with
    // y 0 and height 0.5 on a screen 100 high gives rows 50 to 100.
    int y_top = int(std::lround((1.0f - viewport_origin_.y - viewport_size_.y) * sh));
    int y_bottom = int(std::lround((1.0f - viewport_origin_.y) * sh));
    return {x0, y_top, x1 - x0, y_bottom - y_top};
}

WorldBounds Camera::view_bounds() const {
    WorldBounds b;
    // All four corners are needed because a rotated camera's extremes can lie at any of them.
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        b.add(viewport_to_world({corner.x, corner.y, 0}).xy());
    return b;
}

Vec3 Camera::world_to_viewport(Vec3 world) const {
    // Undoes the camera's position and then its rotation.
    Vec2 local = rotate(world.xy() - transform().position2(), -transform().rotation());
    float half_w = orthographic_size_ * aspect();
    // The orthographic size is half the view's height. With size 5 and aspect 2, a point 5 to the
    // right of the camera gets x = 0.5 + 5 / 20 = 0.75. World z passes through unchanged.
    return {0.5f + local.x / (2 * half_w), 0.5f + local.y / (2 * orthographic_size_), world.z};
}

Vec3 Camera::viewport_to_world(Vec3 v) const {
    float half_w = orthographic_size_ * aspect();
    Vec2 local{(v.x - 0.5f) * 2 * half_w, (v.y - 0.5f) * 2 * orthographic_size_};
    // Rotates before adding the position, the reverse of world_to_viewport, so that the two undo
    // each other.
    Vec2 world = transform().position2() + rotate(local, transform().rotation());
    return {world.x, world.y, v.z};
}

Vec3 Camera::viewport_to_screen(Vec3 v) const {
    // Here y still counts upwards, unlike in pixel_rect. With origin 0.5 and width 0.5 on a screen
    // 800 wide, x 0.5 lands at 600.
    return {(viewport_origin_.x + v.x * viewport_size_.x) * float(Screen::width()),
            (viewport_origin_.y + v.y * viewport_size_.y) * float(Screen::height()), v.z};
}

Vec3 Camera::screen_to_viewport(Vec3 s) const {
    // Divides by the viewport's pixel size, so width and height must not be 0.
    float w = viewport_size_.x * float(Screen::width()), h = viewport_size_.y * float(Screen::height());
    return {(s.x - viewport_origin_.x * float(Screen::width())) / w,
            (s.y - viewport_origin_.y * float(Screen::height())) / h, s.z};
}

Vec3 Camera::world_to_screen(Vec3 world) const {
    return viewport_to_screen(world_to_viewport(world));
}
Vec3 Camera::screen_to_world(Vec3 screen) const {
    return viewport_to_world(screen_to_viewport(screen));
}

}  // namespace engine
