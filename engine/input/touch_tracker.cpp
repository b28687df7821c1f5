/*
 * Collects finger events and turns them into one Touch per finger and frame. apply only updates
 * the finger records; close_frame, meant to run once after a frame's events, works out phase and
 * movement and rebuilds touches_.
 */
#include "engine/input/touch_tracker.hpp"

#include <algorithm>

namespace engine {

// Skips lifted and cancelled fingers, so a device finger that comes down again gets a new record.
TouchTracker::Finger* TouchTracker::live_finger(std::int64_t device_finger) {
    for (Finger& f : fingers_)
        if (f.device_finger == device_finger && !f.lifted && !f.cancelled) return &f;
    return nullptr;
}

// Fingers awaiting removal still hold their ids. With 0 and 2 taken the result is 1.
int TouchTracker::free_id() const {
    for (int id = 0;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
            return id;
}

void TouchTracker::apply(const FingerEvent& event) {
    Finger* finger = live_finger(event.device_finger);
    switch (event.action) {
        case FingerAction::down:
            // A second down without an up: the device lost the up; treat it as a move.
            if (finger) {
                finger->position = event.position;
                return;
            }
            fingers_.push_back({event.device_finger, free_id(), event.position, event.position});
            return;
        case FingerAction::move:
            if (finger) finger->position = event.position;
            return;
        case FingerAction::up:
            if (finger) {
                finger->position = event.position;
                finger->lifted = true;
            }
            return;
    }
}

void TouchTracker::cancel_all() {
    // A finger already lifted still ends normally.
    for (Finger& f : fingers_)
        if (!f.lifted) f.cancelled = true;
}

void TouchTracker::close_frame() {
    // Finished fingers were reported by the previous call; only now do their ids become free.
    std::erase_if(fingers_, [](const Finger& f) { return f.finished; });
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.finger_id = f.id;
        t.position = f.position;
        t.delta = f.position - f.reported_position;
        // Tested first, so a tap that goes down and up within one frame is still seen: began now,
        // ended at the next call.
        if (f.began_pending) {
            t.phase = TouchPhase::began;
            t.delta = {};
            f.began_pending = false;
        } else if (f.cancelled) {
            t.phase = TouchPhase::cancelled;
            f.finished = true;
        } else if (f.lifted) {
            t.phase = TouchPhase::ended;
            f.finished = true;
        } else {
            t.phase = f.position == f.reported_position ? TouchPhase::stationary : TouchPhase::moved;
        }
        // The next delta starts here, so several moves in one frame add up to one.
        f.reported_position = f.position;
        touches_.push_back(t);
    }
}

}  // namespace engine
