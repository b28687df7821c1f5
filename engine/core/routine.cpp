/*
 * Counts down or tests a coroutine's current wait once per tick and resumes it when that wait is
 * over.
 */
#include "engine/core/routine.hpp"

namespace engine {

void Routine::tick(double scaled_dt, double unscaled_dt) {
    if (done()) return;
    auto& p = handle_.promise();
    if (p.waiting) {
        switch (p.wait.kind) {
            case RoutineWait::Kind::frame:
                break;
            case RoutineWait::Kind::scaled_seconds:
                p.remaining -= scaled_dt;
                // The tolerance absorbs rounding: ten steps of 0.1 from 1.0 leave about 1e-16, not
                // zero.
                if (p.remaining > 1e-9) return;
                break;
            case RoutineWait::Kind::unscaled_seconds:
                p.remaining -= unscaled_dt;
                if (p.remaining > 1e-9) return;
                break;
            case RoutineWait::Kind::condition:
                if (!p.wait.condition()) return;
                break;
        }
    }
    // Cleared before resuming, because the next co_await sets it again inside resume().
    p.waiting = false;
    handle_.resume();
}

}  // namespace engine
