/*
 * Times the gap between calls with SDL's performance counter; the last reading is the only state
 * that changes, and zero means no call yet.
 */
#include "app/frame_limiter.hpp"

#include <algorithm>

#include <SDL.h>

namespace app {

FrameLimiter::FrameLimiter(double frames_per_second, bool display_paces)
    : frame_seconds_(frames_per_second > 0 ? 1.0 / frames_per_second : 0), display_paces_(display_paces) {}

double FrameLimiter::next_frame() {
    const double ticks_per_second = double(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (last_ == 0) {
        last_ = now;
        return frame_seconds_ > 0 ? frame_seconds_ : 1.0 / 60.0;
    }
    double elapsed = double(now - last_) / ticks_per_second;
    if (!display_paces_ && elapsed < frame_seconds_) {
        // The wait is cut to whole milliseconds: 6.67 ms becomes 6. The counter is then read
        // again, so the result includes the real length of the sleep.
        SDL_Delay(Uint32((frame_seconds_ - elapsed) * 1000.0));
        now = SDL_GetPerformanceCounter();
        elapsed = double(now - last_) / ticks_per_second;
    }
    last_ = now;
    return std::min(elapsed, 0.1);
}

}  // namespace app
