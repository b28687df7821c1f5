#pragma once
// The rectangle of an interface element, laid out in its parent's rectangle (canvas units).
//
// anchor_min / anchor_max are points of the parent's rect (0..1 from its lower-left corner); equal
// anchors pin the element to one point, different ones stretch it with the parent. The element's size
// is (anchor_max - anchor_min) x the parent's size + size_delta, so with pinned anchors size_delta is
// the size. pivot (0..1 of the element's own rect) is the point that sits anchored_position away from
// the anchor point, and the point the object's transform turns and scales about.
//
// The element's transform follows: its local position is the pivot's offset from the parent's pivot,
// written whenever a layout value changes and at every layout pass (a parent that changed size). Code
// that moves the transform itself (a drag) moves the anchored position by as much: the next layout
// notices the moved transform and keeps the move.
//
// The parent is the nearest object up the hierarchy: its RectTransform, or the Canvas it is. On the
// canvas's own object the canvas drives everything and this component only reports the canvas rect.
//
// Layout runs when something changed: a layout value at once; a hand move of the transform, a new
// parent or a parent rect of another size or pivot put the element in its scene's LayoutQueue for the
// UI system's next pass.
#include <cstdint>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/tween/anchored_position_target.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

class Canvas;

class RectTransform : public Component, public AnchoredPositionTarget, public TransformListener {
  public:
    static TypeInfo describe();

    Vec2 anchor_min() const { return anchor_min_; }
    Vec2 anchor_max() const { return anchor_max_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 size_delta() const { return size_delta_; }
    Vec2 anchored_position() const override;
    void set_anchor_min(Vec2 v);
    void set_anchor_max(Vec2 v);
    void set_anchors(Vec2 min, Vec2 max);
    void set_pivot(Vec2 v);
    void set_size_delta(Vec2 v);
    void set_anchored_position(Vec2 position) override;

    // Width and height in canvas units.
    Vec2 size() const;
    // The pivot the rect stands on (a canvas's rect is centred on its object).
    Vec2 rect_pivot() const;
    // The rect in the element's own units, relative to its pivot.
    UiRect rect() const;
    // The canvas this element belongs to (nullptr outside any canvas).
    Canvas* canvas() const;

    // Takes in any move of the transform made since the last layout, then positions the transform.
    // Layout starts at on_create (values set before, as a file is read, wait for it).
    void layout();

    ~RectTransform() override;
    void on_create() override;
    void on_destroy() override;
    void transform_changed() override;

  private:
    friend class LayoutQueue;
    struct ParentFrame {
        Vec2 size;
        Vec2 pivot{0.5f, 0.5f};
    };
    ParentFrame parent_frame() const;
    Canvas* own_canvas() const;
    Vec2 unseen_move() const;
    void take_in_transform_move();
    // Keeps any move of the transform, applies a new layout value, lays out again (once created).
    void change(const std::function<void()>& apply);
    // Puts the elements standing in this one in the layout queue.
    void queue_children() const;
    void stop_listening();

    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 size_delta_{100, 100};
    Vec2 anchored_position_{};
    // The local position the last layout wrote; a different one means someone moved the transform.
    Vec2 written_position_{};
    bool laid_out_ = false;
    // The rect the children were last laid out in: when it changes they are laid out again.
    Vec2 laid_out_size_{};
    Vec2 laid_out_pivot_{};
    bool listening_ = false;
    bool writing_ = false;
    std::uint64_t waiting_in_ = 0;  // the LayoutQueue it waits in, 0 for none
};

}  // namespace engine
