#include "engine/devtools/physics_overlay.hpp"

#include <cstdio>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/devtools/physics_picture.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/gui.hpp"

namespace engine {
namespace {

std::string coloured(const char* word, Color c) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "#%02x%02x%02x", unsigned(c.r * 255 + 0.5f), unsigned(c.g * 255 + 0.5f),
                  unsigned(c.b * 255 + 0.5f));
    return std::string("<color=") + tag + ">" + word + "</color>";
}

void legend(float screen_height, float pixels_per_point) {
    using C = PhysicsDebugColors;
    const std::string text = "physics (F1)   " + coloured("static", C::static_body) + "   " +
                             coloured("dynamic", C::dynamic_awake) + "   " +
                             coloured("sleeping", C::sleeping) + "   " + coloured("kinematic", C::kinematic) +
                             "   " + coloured("trigger", C::trigger) + "   " + coloured("joint", C::joint) +
                             "   " + coloured("contact", C::contact_point);
    GuiStyle style = GuiStyle::box();
    style.font_size = int(14 * pixels_per_point);
    const Vec2 size = style.calc_size(text);
    gui::box({8 * pixels_per_point, screen_height - size.y - 8 * pixels_per_point, size.x, size.y}, text,
             style);
}

}  // namespace

void PhysicsOverlay::poll_input(Engine&) {
    if (input().key_pressed(toggle_)) shown_ = !shown_;
}

void PhysicsOverlay::render(Scene& scene) {
    if (!shown_) return;
    RenderSystem* render = Engine::current().system<RenderSystem>();
    const Camera* camera = Camera::main(scene);
    if (!render || !render->device().draws() || !camera) return;
    Painter& painter = render->painter();
    const float pixels_per_point = render->device().pixels_per_point();
    const IntRect rect = camera->pixel_rect();
    painter.set_viewport(&rect);
    DrawContext context(*camera, painter, rect, {});
    PhysicsPicture picture(context, pixels_per_point);
    PhysicsWorld::of(scene).debug_draw(picture);
    picture.flush();
    painter.set_viewport(nullptr);
    legend(float(render->device().height()), pixels_per_point);
}

}  // namespace engine
