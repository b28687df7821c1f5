/*
 * Works out an element's rectangle from its parent's and writes its place to the transform.
 * Setters go through change, which lays out at once after creation; direct moves of the transform
 * reach transform_changed and wait in the LayoutQueue. layout takes such moves into the anchored
 * position, writes the transform, and queues the children if its own size or pivot changed, so a
 * change travels down the tree one level at a time.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_queue.hpp"

namespace engine {

TypeInfo RectTransform::describe() {
    return engine::describe<RectTransform>("RectTransform")
        .property("anchor_min", &RectTransform::anchor_min, &RectTransform::set_anchor_min)
        .property("anchor_max", &RectTransform::anchor_max, &RectTransform::set_anchor_max)
        .property("pivot", &RectTransform::pivot, &RectTransform::set_pivot)
        .property("size_delta", &RectTransform::size_delta, &RectTransform::set_size_delta)
        .property("anchored_position", &RectTransform::anchored_position,
                  &RectTransform::set_anchored_position);
}

// A canvas that is not a root does not count, so an element holding one is laid out like any
// other.
Canvas* RectTransform::own_canvas() const {
    Canvas* c = object().get_component<Canvas>();
    return c && c->is_root() ? c : nullptr;
}

Canvas* RectTransform::canvas() const {
    return object().get_component_in_parent<Canvas>(true);
}

RectTransform::ParentFrame RectTransform::parent_frame() const {
    const SceneObject* parent = object().parent();
    if (!parent) return {};
    if (const RectTransform* r = parent->get_component<RectTransform>()) return {r->size(), r->rect_pivot()};
    if (const Canvas* c = parent->get_component<Canvas>(); c && c->is_root())
        return {c->size(), {0.5f, 0.5f}};
    // With neither a rect nor a root canvas on the direct parent the frame has no size, so an
    // element's size is its size_delta.
    return {};
}

Vec2 RectTransform::size() const {
    if (const Canvas* c = own_canvas()) return c->size();
    const Vec2 parent = parent_frame().size;
    // Anchors 0.25 and 0.75 in a parent 400 wide, with size_delta -20, give 200 - 20 = 180.
    return {(anchor_max_.x - anchor_min_.x) * parent.x + size_delta_.x,
            (anchor_max_.y - anchor_min_.y) * parent.y + size_delta_.y};
}

Vec2 RectTransform::rect_pivot() const {
    return own_canvas() ? Vec2{0.5f, 0.5f} : pivot_;
}

UiRect RectTransform::rect() const {
    const Vec2 s = size();
    const Vec2 p = rect_pivot();
    return {{-p.x * s.x, -p.y * s.y}, s};
}

Vec2 RectTransform::unseen_move() const {
    // Before the first layout there is no written position to compare with, so nothing counts as a
    // move.
    if (!laid_out_ || own_canvas()) return {};
    return transform().local_position().xy() - written_position_;
}

Vec2 RectTransform::anchored_position() const {
    return anchored_position_ + unseen_move();
}

void RectTransform::take_in_transform_move() {
    anchored_position_ += unseen_move();
    // Without this the same move would be added again next time.
    written_position_ = transform().local_position().xy();
}

void RectTransform::layout() {
    if (own_canvas()) return;
    take_in_transform_move();
    const ParentFrame parent = parent_frame();
    const Vec2 parent_min{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
    // The point lies between the two anchors by the share the pivot gives, measured from the
    // parent's pivot. For a parent 400 wide with a centred pivot, anchors 0.25 and 0.75 and an own
    // pivot of 0 give -200 + 100 = -100.
    const Vec2 anchor_point{
        parent_min.x + parent.size.x * (anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x),
        parent_min.y + parent.size.y * (anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y)};
    const Vec2 position = anchor_point + anchored_position_;
    if (transform().local_position().xy() != position) {
        // Tells transform_changed that this move is the layout's own; otherwise the element would
        // queue itself again.
        writing_ = true;
        transform().set_local_position(position);
        writing_ = false;
    }
    written_position_ = position;
    laid_out_ = true;
    const Vec2 own_size = size(), own_pivot = rect_pivot();
    // Children are placed relative to this element, so a move alone leaves their layout valid.
    if (own_size != laid_out_size_ || own_pivot != laid_out_pivot_) {
        laid_out_size_ = own_size;
        laid_out_pivot_ = own_pivot;
        queue_children();
    }
}

void RectTransform::queue_children() const {
    for (Transform* child : transform().children())
        if (RectTransform* rect = child->object().get_component<RectTransform>())
            LayoutQueue::of(scene()).add(*rect);
}

void RectTransform::on_create() {
    // A listener already in place is kept; listening_ records whether this element set itself.
    if (!transform().listener()) {
        transform().set_listener(this);
        listening_ = true;
    }
    layout();
}

void RectTransform::transform_changed() {
    if (!writing_ && !destroying()) LayoutQueue::of(scene()).add(*this);
}

void RectTransform::stop_listening() {
    // The second test leaves a listener that has since taken this one's place.
    if (listening_ && transform().listener() == this) transform().set_listener(nullptr);
    listening_ = false;
}

void RectTransform::on_destroy() {
    stop_listening();
    // The children's parent rect is gone.
    queue_children();
}

RectTransform::~RectTransform() {
    // After on_destroy the flag is already false, so this does not touch the transform.
    stop_listening();
}

void RectTransform::change(const std::function<void()>& apply) {
    // Taken in first, so that setting another value keeps a hand move and setting the position
    // replaces it: dragged by 5 from 10 and then set to 20, the element ends at 20, not 25.
    take_in_transform_move();
    apply();
    if (laid_out_) layout();
}

void RectTransform::set_anchor_min(Vec2 v) {
    change([&] { anchor_min_ = v; });
}
void RectTransform::set_anchor_max(Vec2 v) {
    change([&] { anchor_max_ = v; });
}
void RectTransform::set_anchors(Vec2 min, Vec2 max) {
    // Both anchors change in one step, which avoids a layout with only one of them updated.
    change([&] {
        anchor_min_ = min;
        anchor_max_ = max;
    });
}
void RectTransform::set_pivot(Vec2 v) {
    change([&] { pivot_ = v; });
}
void RectTransform::set_size_delta(Vec2 v) {
    change([&] { size_delta_ = v; });
}
void RectTransform::set_anchored_position(Vec2 position) {
    change([&] { anchored_position_ = position; });
}

}  // namespace engine
