#pragma once
// Base of the interface elements that draw: a colour (its alpha is the element's opacity), whether
// pointers hit it, and the drawing itself. A graphic needs a RectTransform on its object; it draws and
// is hit while it is enabled on an object active in the hierarchy.
#include "engine/core/component.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/tween/color_target.hpp"
#include "engine/ui/ui_draw_context.hpp"

namespace engine {

class RectTransform;

class Graphic : public Component, public AlphaTarget, public ColorTarget {
  public:
    static TypeInfo describe();

    Color color() const override { return color_; }
    void set_color(Color color) override { color_ = color; }
    float alpha() const override { return color_.a; }
    void set_alpha(float alpha) override { color_.a = alpha; }

    // Whether pointer events can land on this element (and so stop at it).
    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool on) { raycast_target_ = on; }
    // The world point (screen pixels on an overlay canvas) lies inside the element's rect.
    bool contains_world_point(Vec2 world) const;

    RectTransform* rect_transform() const;
    // Called by the UI system in the render stage; draw only, change nothing in the scene.
    virtual void draw(const UiDrawContext& context) = 0;

  protected:
    Color color_;
    bool raycast_target_ = true;
};

}  // namespace engine
