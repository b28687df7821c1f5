/*
 * Lays out, hit-tests and draws the scene's root canvases, all working from the list
 * canvases_in_drawing_order builds. Drawing walks that list forwards and hit testing backwards, so
 * what is drawn last is hit first. Both poll_input and render begin with layout, which walks a
 * whole canvas when it asks for that and otherwise serves single elements from the scene's
 * LayoutQueue. Only overlay canvases are drawn here, while hit covers the camera canvases too.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/stable_sort_few.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/layout_queue.hpp"
#include "engine/ui/pointer_image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

// Works top down: an element's layout runs before that of its children. Objects without a
// RectTransform are passed through, so rects further down are still reached. The object passed in
// is not laid out itself; for a canvas, fit_to_screen has run just before.
void layout_subtree(SceneObject& object) {
    for (Transform* child : object.transform().children()) {
        if (RectTransform* rect = child->object().get_component<RectTransform>()) rect->layout();
        layout_subtree(child->object());
    }
}

// A parent's graphics go in before its children's, so children draw over their parent and are hit
// before it. An inactive object cuts off its whole subtree, whatever the state of the objects
// below.
void collect_from(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.active_self()) return;
    for (const auto& c : object.components())
        if (Graphic* g = component_cast<Graphic>(c.get()); g && !c->destroying() && g->enabled())
            out.push_back(g);
    for (const Transform* child : object.transform().children()) collect_from(child->object(), out);
}

// Whether a layout pass over these canvases reaches the element: it stands somewhere below the
// object of one of them, and that object is the topmost with a canvas.
bool laid_out_by(const std::vector<Canvas*>& canvases, const RectTransform& rect) {
    // The climb goes on past the first canvas found: with canvas A above a nested canvas B, top
    // ends as A, and A is what is looked for in the list.
    const SceneObject* top = nullptr;
    for (const SceneObject* o = rect.object().parent(); o; o = o->parent())
        if (o->get_component<Canvas>()) top = o;
    return top && std::any_of(canvases.begin(), canvases.end(),
                              [top](const Canvas* c) { return &c->object() == top; });
}

std::vector<PointerSample> pointer_samples(const Input& input) {
    std::vector<PointerSample> out;
    if (input.mouse_present())
        out.push_back({-1, input.mouse_position(), input.mouse_pressed(MouseButton::left),
                       input.mouse_held(MouseButton::left), input.mouse_released(MouseButton::left), false,
                       true});
    for (const Touch& t : input.touches()) {
        if (t.finger_id == kMouseTouchId) continue;  // the mouse is already a pointer
        // An ended or cancelled touch is still reported, with down false, so the dispatcher learns
        // how the finger left.
        const bool down =
            t.phase == TouchPhase::began || t.phase == TouchPhase::moved || t.phase == TouchPhase::stationary;
        out.push_back({t.finger_id, t.position, t.phase == TouchPhase::began, down,
                       t.phase == TouchPhase::ended, t.phase == TouchPhase::cancelled, false});
    }
    return out;
}

}  // namespace

std::vector<Canvas*> canvases_in_drawing_order(Scene& scene) {
    std::vector<Canvas*> canvases;
    scene.collect_components(canvases);
    std::erase_if(canvases, [](const Canvas* c) { return !c->enabled() || !c->is_root(); });
    // Camera canvases first (the cameras draw them before the overlay pass), by sorting layer and order.
    const auto key = [](const Canvas* c) {
        // False sorts before true. A camera canvas on sorting layer index 2 with order 7 gets
        // (false, 2, 7) and comes before an overlay canvas with sort order 1, which gets (true, 1,
        // 0).
        const bool overlay = c->mode() == CanvasMode::overlay;
        return std::tuple(overlay, overlay ? c->sort_order() : c->sorting_layer_index(),
                          overlay ? 0 : c->sorting_order());
    };
    stable_sort_few(canvases.begin(), canvases.end(),
                    [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
    return canvases;
}

void collect_graphics(const Canvas& canvas, std::vector<Graphic*>& out) {
    collect_from(canvas.object(), out);
}

UiSystem::UiSystem(const UiSystemDesc& desc) : pointers_(desc.drag_threshold) {}

void UiSystem::layout(Scene& scene) {
    const std::vector<Canvas*> canvases = canvases_in_drawing_order(scene);
    for (Canvas* canvas : canvases) {
        canvas->fit_to_screen();
        if (canvas->take_full_layout()) layout_subtree(canvas->object());
    }
    // Elements outside these canvases keep waiting for a full layout of theirs when it shows.
    LayoutQueue& queue = LayoutQueue::of(scene);
    // Layouts run here may queue further elements, so batches are taken until none are left. A
    // waiting element may have gone in the meantime, hence the null and destroying checks.
    while (!queue.empty())
        for (const Ref<RectTransform>& waiting : queue.take())
            if (RectTransform* rect = waiting.get();
                rect && !rect->destroying() && laid_out_by(canvases, *rect))
                rect->layout();
}

SceneObject* UiSystem::hit(Scene& scene, Vec2 screen) {
    const std::vector<Canvas*> canvases = canvases_in_drawing_order(scene);
    std::vector<Graphic*> graphics;
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        graphics.clear();
        collect_graphics(**c, graphics);
        // The screen point is converted by each canvas for itself. The first raycast target
        // containing it ends the search, so a graphic hides the colliders behind it; other
        // graphics let the point through.
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycast_target() && (*g)->contains_world_point((*c)->screen_to_world(screen)))
                return &(*g)->object();
    }
    // Under the interface: a collider the main camera sees.
    const Camera* camera = Camera::main(scene);
    if (!camera) return nullptr;
    const Vec2 world = camera->screen_to_world({screen.x, screen.y, 0}).xy();
    const Collider* collider = PhysicsWorld::of(scene).overlap_point(world, camera->culling_mask());
    return collider ? &collider->object() : nullptr;
}

void UiSystem::draw(Scene& scene, Painter& painter) {
    const UiDrawContext context{painter, overlay_to_output(float(painter.device().height()))};
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : canvases_in_drawing_order(scene)) {
        if (canvas->mode() != CanvasMode::overlay) continue;
        graphics.clear();
        collect_graphics(*canvas, graphics);
        for (Graphic* g : graphics) g->draw(context);
    }
}

void UiSystem::poll_input(Engine& engine) {
    Scene& scene = engine.scene();
    layout(scene);
    pointers_.dispatch(pointer_samples(input()), [&scene](Vec2 p) { return hit(scene, p); });
}

void UiSystem::render(Scene& scene) {
    layout(scene);
    RenderSystem* renderer = Engine::current().system<RenderSystem>();
    // Layout has already run by this point, so rects stay current even when there is nothing to
    // draw with.
    if (!renderer || !renderer->device().draws()) return;
    Painter& painter = renderer->painter();
    painter.set_viewport(nullptr);
    draw(scene, painter);
    PointerImage::draw_software(painter, input().mouse_position());
    gui::begin(painter);
}

void UiSystem::present(Scene&) {
    gui::end();
}

// Pointer state is dropped so that a press or drag begun in the last scene does not carry on in
// this one.
void UiSystem::scene_activated(Scene& scene) {
    pointers_.clear();
    // Canvases kept alive from the last scene lay out afresh in this one.
    for (Canvas* canvas : scene.find_components<Canvas>(true)) canvas->request_full_layout();
}

}  // namespace engine
