#pragma once
// Game and engine behaviours: components that receive the frame-stage callbacks.
// Frame order (see docs/architecture.md): input; on_first_active of new or newly active behaviours;
// physics steps of 0.02 s scaled time, each: on_physics_step of every active behaviour, the world step,
// then that step's contact and trigger callbacks; on_frame; staged routines; tweens and delayed calls;
// after_frame; rendering, then on_gui; end of frame (destruction, scene swap).
// Inside contact callbacks bodies may be created or destroyed: they run after the world step.
// Order among behaviours within one stage is creation order, but nothing may rely on it.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/pointer_event.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
  public:
    Behaviour() { is_behaviour_ = true; }

    virtual void on_frame() {}
    virtual void on_physics_step() {}
    virtual void after_frame() {}

    // Contacts of colliders on this object, or of colliders whose rigid body is on this object.
    virtual void on_collision_begin(const Collision&) {}
    virtual void on_collision_stay(const Collision&) {}
    virtual void on_collision_end(const Collision&) {}
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_stay(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}

    // Pointer events on the interface element this behaviour's object is (or on a world object with
    // a collider, for world-space buttons). Topmost hit only.
    virtual void on_pointer_enter(const PointerEvent&) {}
    virtual void on_pointer_exit(const PointerEvent&) {}
    virtual void on_pointer_down(const PointerEvent&) {}
    virtual void on_pointer_up(const PointerEvent&) {}
    virtual void on_pointer_click(const PointerEvent&) {}
    virtual void on_drag_begin(const PointerEvent&) {}
    virtual void on_drag(const PointerEvent&) {}
    virtual void on_drag_end(const PointerEvent&) {}

    // Immediate-mode GUI drawing, after everything else is drawn.
    virtual void on_gui() {}

    // Staged routines run on the main thread after on_frame; they pause while this behaviour is not
    // active and end when it is destroyed. Returns an id for stop_routine.
    std::uint64_t start_routine(Routine routine);
    void stop_routine(std::uint64_t id);
    void stop_all_routines();
};

}  // namespace engine
