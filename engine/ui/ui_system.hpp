#pragma once
// The interface: canvases of rect-transformed elements (images, labels) over the cameras' picture,
// pointer events for them, the immediate-mode GUI and the pointer image.
//
// Add it after the InputSystem and after the RenderSystem. In the frame:
//   poll_input  lays out what changed (see RectTransform) and sends pointer events (the mouse and
//               every finger; see PointerDispatcher) to behaviours on the elements under them: the hit
//               is the topmost graphic that is a raycast target, canvases by sort order (highest
//               first), within a canvas in reverse drawing order; under the interface, a collider
//               at that point of the main camera's world on a layer the camera sees (world buttons).
//               Behaviours that have not had on_first_active yet get no events.
//   render      lays out what the frame changed and draws the canvases through the
//               render system's painter, lowest sort order first, then a software pointer image; then
//               opens the GUI for the behaviours' on_gui, which draws on top of everything.
//   present     closes the GUI.
// Without a RenderSystem nothing is drawn, but layout and pointer events work the same.
#include <vector>

#include "engine/core/system.hpp"
#include "engine/ui/pointer_dispatcher.hpp"

namespace engine {

class Canvas;
class Graphic;
class Painter;
class Scene;
class SceneObject;

struct UiSystemDesc {
    // Pixels a held pointer must move before a drag begins.
    float drag_threshold = 10;
};

class UiSystem : public System {
  public:
    explicit UiSystem(const UiSystemDesc& desc = {});

    void poll_input(Engine& engine) override;
    void render(Scene& scene) override;
    void present(Scene& scene) override;
    void scene_activated(Scene& scene) override;

    // Positions every canvas for the current screen, and the elements that need it: all of a canvas
    // that is new, shown again or resized, and those waiting in the scene's LayoutQueue.
    static void layout(Scene& scene);
    // Draws every canvas of the scene, lowest sort order first.
    static void draw(Scene& scene, Painter& painter);
    // The topmost raycast-target graphic's object under a screen point (pixels, origin bottom-left), else
    // the object of a collider there.
    static SceneObject* hit(Scene& scene, Vec2 screen);

  private:
    PointerDispatcher pointers_;
};

// Active canvases, lowest sort order first (scene order among equals).
std::vector<Canvas*> canvases_in_drawing_order(Scene& scene);
// The canvas's graphics that draw, in drawing order.
void collect_graphics(const Canvas& canvas, std::vector<Graphic*>& out);

}  // namespace engine
