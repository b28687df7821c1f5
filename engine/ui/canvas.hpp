#pragma once
// A canvas: the root of an interface, laid out in canvas units on a reference resolution (1280x720 by
// default) scaled to the screen. The scale blends matching the width and matching the height
// (logarithmically, by match_width_or_height: 0 width, 1 height), so on a screen of the reference
// aspect one canvas unit is screen / reference pixels either way. With fit_reference the scale is
// instead the smaller of the two, so the whole reference rect shows on a screen of any shape and the
// canvas grows wider or taller than it to fill the rest. The canvas's own rect covers the
// whole screen (or its camera's view) in canvas units, centred on its object.
//
// Two ways to stand on the screen (render_mode):
//   "overlay"  over everything the cameras drew, lowest sort_order first. The canvas places its object
//              (a root object) at the screen's centre in pixels, origin bottom-left, with the canvas
//              scale: elements' world positions are screen pixels.
//   "camera"   in the world plane in front of a camera (`camera`, else the main camera), plane_distance
//              units before it: the object follows the camera and its scale makes the canvas fill the
//              camera's view, so elements' world positions are world units the camera shows where the
//              canvas draws them. The camera draws the canvas like any renderer (sorting_layer,
//              sorting_order, depth), so world things parented under it (terrain paths, sprites) and
//              the elements sort together.
// Within a canvas, elements draw in hierarchy order (a parent under its children, later siblings on top).
// A Canvas below another canvas does nothing: its object is an ordinary element of the outer one.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Camera;
class Graphic;

enum class CanvasMode { overlay, camera };

class Canvas : public Renderer {
  public:
    static TypeInfo describe();

    CanvasMode mode() const { return mode_; }
    void set_mode(CanvasMode mode) { mode_ = mode; }
    int sort_order() const { return sort_order_; }
    void set_sort_order(int order) { sort_order_ = order; }
    Vec2 reference_resolution() const { return reference_resolution_; }
    void set_fit_reference(bool on) { fit_reference_ = on; }
    // The camera a camera-mode canvas stands before (nullptr in overlay mode or with no camera).
    Camera* camera() const;
    void set_camera(Camera* camera);

    // Output pixels per canvas unit for a screen of that many pixels.
    float scale_for(Vec2 screen_pixels) const;
    float scale() const;
    // The canvas rect's size in canvas units on the current screen.
    Vec2 size() const;
    // No canvas above it: this canvas lays out and draws (see above).
    bool is_root() const;
    // Places the object for the current screen and camera (the UI system calls this before layout).
    void fit_to_screen();
    // Whether every element needs laying out: the canvas is new, shown again, asked to, or of another
    // size than at the last call. Each call answers for the changes since the one before.
    bool take_full_layout();
    void request_full_layout() { full_layout_ = true; }
    void on_enable() override { request_full_layout(); }

    // A screen point (pixels, origin bottom-left) in the world of this canvas's elements.
    Vec2 screen_to_world(Vec2 screen) const;

    // Renderer: a camera-mode canvas draws for its camera; an overlay canvas draws in the UI pass.
    WorldBounds bounds() const override;
    void draw(DrawContext& context) const override;

  private:
    std::string mode_name() const;
    void set_mode_name(std::string name);
    // The screen area the canvas covers, in pixels.
    Vec2 covered_pixels() const;

    CanvasMode mode_ = CanvasMode::overlay;
    int sort_order_ = 0;
    Vec2 reference_resolution_{1280, 720};
    float match_width_or_height_ = 0.5f;
    bool fit_reference_ = false;
    Ref<Camera> camera_;
    float plane_distance_ = 10;
    bool full_layout_ = true;
    Vec2 laid_out_size_{};
};

// The current screen's size in pixels (engine::Screen).
Vec2 screen_pixels();

}  // namespace engine
