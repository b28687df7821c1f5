#pragma once
// Turns finger events into per-frame touches with phases. Events of one frame are gathered, then
// close_frame() decides each finger's phase for that frame:
//   - a finger that came down this frame is "began" (even if it also moved);
//   - a finger that came down and was lifted within one frame is "began" now and "ended" next frame,
//     so that both are seen;
//   - a finger lifted this frame is "ended", cancelled ones "cancelled"; either is gone the frame after;
//   - otherwise "moved" if its position changed this frame, else "stationary".
// Touches are listed in the order their fingers came down.
#include <cstdint>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/input/touch.hpp"

namespace engine {

class TouchTracker {
  public:
    void apply(const FingerEvent& event);
    void cancel_all();
    void close_frame();

    const std::vector<Touch>& touches() const { return touches_; }

  private:
    struct Finger {
        std::int64_t device_finger;
        int id;
        Vec2 position;
        Vec2 reported_position;
        bool began_pending = true;
        bool lifted = false;
        bool cancelled = false;
        bool finished = false;  // ended or cancelled was reported; removed at the next close
    };
    Finger* live_finger(std::int64_t device_finger);
    int free_id() const;

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
};

}  // namespace engine
