#pragma once
// A canvas: the root of an interface drawn over the cameras' picture, in screen space.
//
// Its elements are laid out in canvas units on a reference resolution (1280x720 by default) that is
// scaled to the screen: the scale blends matching the width and matching the height (logarithmically,
// by match_width_or_height: 0 width, 1 height), so on a screen of the reference aspect one canvas unit
// is screen / reference pixels either way. The canvas's own rect covers the whole screen in canvas
// units, centred on its object.
//
// The canvas drives its object's transform (a root object): position at the screen's centre in
// pixels (origin bottom-left), scale = the canvas scale, no rotation. So elements' world positions are
// screen pixels. Canvases draw after the cameras, lowest sort_order first; within a canvas, in
// hierarchy order (a parent under its children, later siblings on top).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

class Canvas : public Component {
public:
    static TypeInfo describe();

    int sort_order() const { return sort_order_; }
    void set_sort_order(int order) { sort_order_ = order; }
    Vec2 reference_resolution() const { return reference_resolution_; }

    // Screen pixels per canvas unit for a screen of that many pixels.
    float scale_for(Vec2 screen_pixels) const;
    // The canvas rect's size in canvas units on the current screen.
    Vec2 size() const;
    float scale() const;
    // Places the object for the current screen (the UI system calls this before layout).
    void fit_to_screen();

private:
    int sort_order_ = 0;
    Vec2 reference_resolution_{1280, 720};
    float match_width_or_height_ = 0.5f;
};

// The current screen's size in pixels (engine::Screen).
Vec2 screen_pixels();

}  // namespace engine
