/*
 * Flips a flag on a key press and, while it is set, has the scene's physics world draw itself
 * through the main camera. render() first limits drawing to the camera's pixel rectangle, then
 * resets the viewport and adds the legend, which is placed by the height of the whole output.
 */
#include "engine/devtools/physics_overlay.hpp"

#include <cctype>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/devtools/physics_picture.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/rich_text.hpp"

namespace engine {
namespace {

void legend(Key toggle, float screen_height, float pixels_per_point) {
    using C = PhysicsDebugColors;
    std::string key(key_name(toggle));
    // The cast matters because std::toupper is undefined for negative char values; the check
    // covers a key without a name.
    if (!key.empty()) key[0] = char(std::toupper(static_cast<unsigned char>(key[0])));
    const std::string text =
        "physics (" + key + ")   " + colored_text("static", C::static_body) + "   " +
        colored_text("dynamic", C::dynamic_awake) + "   " + colored_text("sleeping", C::sleeping) + "   " +
        colored_text("kinematic", C::kinematic) + "   " + colored_text("trigger", C::trigger) + "   " +
        colored_text("joint", C::joint) + "   " + colored_text("contact", C::contact_point);
    GuiStyle style = GuiStyle::box();
    style.font_size = int(14 * pixels_per_point);
    const Vec2 size = style.calc_size(text);
    // GUI y is measured from the top: on a screen 720 high at one pixel per point, a box 30 high
    // starts at 682, leaving 8 below it.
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
    // Flushed while the camera's viewport is still set, so shapes held back until now are drawn
    // inside it.
    picture.flush();
    painter.set_viewport(nullptr);
    legend(toggle_, float(render->device().height()), pixels_per_point);
}

}  // namespace engine
