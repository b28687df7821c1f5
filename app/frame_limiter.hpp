#pragma once
// Paces a windowed game loop: returns the real time since the previous frame, first sleeping off
// what is left of the frame when the renderer does not wait for the display's refresh itself.
#include <cstdint>

namespace app {

class FrameLimiter {
  public:
    // frames_per_second <= 0: never sleeps.
    explicit FrameLimiter(double frames_per_second, bool display_paces = false);
    // Seconds since the previous call (the first call: one frame), capped at 0.1 s so that a stall
    // does not fling the physics.
    double next_frame();

  private:
    double frame_seconds_;
    bool display_paces_;
    std::uint64_t last_ = 0;
};

}  // namespace app
