#pragma once
// Pointer events for interface elements, one pointer at a time (the mouse, id -1, and every finger).
//
// Each frame the pointer's hit (the topmost element under it, found by the caller) decides:
//   enter / exit   to every handler object that the pointer comes over or leaves; the handlers of a hit
//                  are its object and its ancestors that carry a behaviour, so moving from a button's
//                  icon onto the button itself leaves the button entered. A finger is over things only
//                  while it is down.
//   down           to the nearest handler of the hit when the button goes down / the finger lands;
//   drag_begin     to that same object once the pointer has moved drag_threshold pixels away while held,
//   drag           then whenever it moves, and drag_end when it is let go;
//   up             to the pressed object when let go (wherever the pointer is);
//   click          to the pressed object when let go over it (one of the hit's handlers), unless a drag
//                  began. A cancelled finger gets up (and drag_end) but no click.
// Events go to every behaviour on the object that is active, enabled and has had on_first_active;
// inactive objects get nothing. Objects are held by weak handles between frames.
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class SceneObject;
struct PointerEvent;

struct PointerSample {
    int id = -1;
    Vec2 position;           // screen pixels, origin bottom-left
    bool pressed = false;    // went down this frame
    bool held = false;       // is down now
    bool released = false;   // let go this frame
    bool cancelled = false;  // taken away this frame (no click)
    bool hovers = true;      // over things even while not held (the mouse)
};

using HitTest = std::function<SceneObject*(Vec2 screen)>;

class PointerDispatcher {
  public:
    explicit PointerDispatcher(float drag_threshold = 10) : drag_threshold_(drag_threshold) {}

    // The pointers present this frame; pointers missing from the list are gone (exit, up, drag end).
    void dispatch(const std::vector<PointerSample>& pointers, const HitTest& hit);
    // Forget every pointer without sending anything (a new scene).
    void clear() { states_.clear(); }

  private:
    struct State {
        int id;
        std::vector<Ref<SceneObject>> hovered;  // hit's handlers, nearest first
        Ref<SceneObject> pressed;
        Vec2 press_position, last_position;
        bool dragging = false;
        bool seen = false;
    };
    void step(State& state, const PointerSample& pointer, const HitTest& hit);
    void leave(State& state, const PointerEvent& event);

    float drag_threshold_;
    std::vector<State> states_;
};

// The handler objects for a hit: the hit's object and its ancestors that carry a behaviour, nearest first.
std::vector<SceneObject*> pointer_handlers(SceneObject* hit);

}  // namespace engine
