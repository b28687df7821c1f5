/*
 * Turns each frame's pointer samples into callbacks on behaviours. dispatch keeps a State per
 * pointer id, runs step for each sample, then closes and removes the states that got none. step
 * compares the handlers under the pointer with those hovered last frame and sends exits, enters,
 * down, drag, up, then drag end or click, in that order. Callbacks go out through send, which
 * skips inactive objects and behaviours that are not ready.
 */
#include "engine/ui/pointer_dispatcher.hpp"

#include <algorithm>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene_object.hpp"

namespace engine {
namespace {

using Callback = void (Behaviour::*)(const PointerEvent&);

// Used both to find handlers and to send, so an object whose behaviours are all disabled does not
// keep a press from its ancestor.
bool ready(const Behaviour& b) {
    return b.is_active_and_enabled() && b.first_active_done();
}

void send(SceneObject* object, Callback callback, const PointerEvent& event) {
    if (!object || !object->active_in_hierarchy()) return;
    // A handler may add or remove components; take the list first.
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* b : object->get_components<Behaviour>()) behaviours.emplace_back(b);
    // Handle and readiness are checked just before each call, since an earlier handler may have
    // removed or disabled a later one.
    for (const Ref<Behaviour>& b : behaviours)
        if (b && ready(*b)) (b.get()->*callback)(event);
}

bool contains(const std::vector<SceneObject*>& list, const SceneObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

std::vector<SceneObject*> pointer_handlers(SceneObject* hit) {
    std::vector<SceneObject*> out;
    for (SceneObject* o = hit; o; o = o->parent()) {
        const auto behaviours = o->get_components<Behaviour>();
        if (std::any_of(behaviours.begin(), behaviours.end(), [](const Behaviour* b) { return ready(*b); }))
            out.push_back(o);
    }
    return out;
}

void PointerDispatcher::dispatch(const std::vector<PointerSample>& pointers, const HitTest& hit) {
    // Cleared first, so a flag still false after the loop marks a pointer missing from this frame.
    for (State& s : states_) s.seen = false;
    for (const PointerSample& p : pointers) {
        auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.id == p.id; });
        if (it == states_.end()) {
            // Both positions start at the current one, which makes the first delta zero.
            states_.push_back({p.id, {}, {}, p.position, p.position});
            it = states_.end() - 1;
        }
        it->seen = true;
        step(*it, p, hit);
    }
    for (State& s : states_)
        if (!s.seen) {
            // A missing pointer has no sample, so its closing events carry the last known position
            // and no hit object.
            PointerEvent event{s.last_position, {}, s.id, 1, nullptr};
            if (s.pressed) {
                send(s.pressed.get(), &Behaviour::on_pointer_up, event);
                if (s.dragging) send(s.pressed.get(), &Behaviour::on_drag_end, event);
            }
            leave(s, event);
        }
    std::erase_if(states_, [](const State& s) { return !s.seen; });
}

void PointerDispatcher::leave(State& state, const PointerEvent& event) {
    for (const Ref<SceneObject>& o : state.hovered) send(o.get(), &Behaviour::on_pointer_exit, event);
    state.hovered.clear();
}

void PointerDispatcher::step(State& state, const PointerSample& p, const HitTest& hit) {
    SceneObject* target = hit(p.position);
    const std::vector<SceneObject*> handlers = pointer_handlers(target);
    PointerEvent event{p.position, p.position - state.last_position, p.id, 1, target};

    // A finger still counts as over things in the frame it lifts. A cancelled pointer counts as
    // over nothing, so it exits everything before its up is sent.
    const bool over_things = (p.hovers || p.held || p.pressed || p.released) && !p.cancelled;
    const std::vector<SceneObject*> now_hovered = over_things ? handlers : std::vector<SceneObject*>{};
    std::vector<SceneObject*> before;
    // Objects destroyed since the last frame drop out here.
    for (const Ref<SceneObject>& o : state.hovered)
        if (o) before.push_back(o.get());
    // Shared ancestors hear nothing: going from [button A, panel] to [button B, panel] sends exit
    // to A and enter to B.
    for (SceneObject* o : before)
        if (!contains(now_hovered, o)) send(o, &Behaviour::on_pointer_exit, event);
    // The list is nearest first, so walking it backwards enters an ancestor before its
    // descendants.
    for (auto it = now_hovered.rbegin(); it != now_hovered.rend(); ++it)
        if (!contains(before, *it)) send(*it, &Behaviour::on_pointer_enter, event);

    if (p.pressed) {
        state.pressed.reset(handlers.empty() ? nullptr : handlers.front());
        state.press_position = p.position;
        state.dragging = false;
        send(state.pressed.get(), &Behaviour::on_pointer_down, event);
    }
    if (p.held && state.pressed) {
        // Measured from the press point, not from the last frame: with a threshold of 10, three
        // moves of 4 pixels in a line begin the drag on the third, at 12.
        if (!state.dragging && distance(p.position, state.press_position) >= drag_threshold_) {
            state.dragging = true;
            send(state.pressed.get(), &Behaviour::on_drag_begin, event);
            send(state.pressed.get(), &Behaviour::on_drag, event);
        } else if (state.dragging && event.delta != Vec2{}) {
            send(state.pressed.get(), &Behaviour::on_drag, event);
        }
    }
    // Comes after the press block and does not look at held, so a press and release within one
    // frame still gives down, up and click.
    if ((p.released || p.cancelled) && state.pressed) {
        SceneObject* pressed = state.pressed.get();
        send(pressed, &Behaviour::on_pointer_up, event);
        if (state.dragging)
            send(pressed, &Behaviour::on_drag_end, event);
        else if (p.released && contains(handlers, pressed))
            send(pressed, &Behaviour::on_pointer_click, event);
        state.pressed.reset();
        state.dragging = false;
    }
    // A lifted finger leaves what it was over in the same frame, while the mouse goes on hovering.
    if (p.released && !p.hovers) {
        for (SceneObject* o : now_hovered) send(o, &Behaviour::on_pointer_exit, event);
        state.hovered.clear();
    } else {
        state.hovered.assign(now_hovered.begin(), now_hovered.end());
    }
    state.last_position = p.position;
}

}  // namespace engine
