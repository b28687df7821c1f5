#pragma once
// Staged routines: C++20 coroutines that wait a frame, a duration or a condition and resume later on
// the main thread, after on_frame (see Behaviour::start_routine).
//   co_await next_frame();            resumes in the next frame's routine stage
//   co_await seconds(0.2);            scaled game time; seconds_unscaled() ignores the time scale
//   co_await until([&] { return load.done(); });   checked once per frame
// Capture plain pointers or references in an until() condition: GCC 12 can destroy an owning capture
// (a shared_ptr) of a temporary in a co_await expression twice.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { frame, scaled_seconds, unscaled_seconds, condition } kind = Kind::frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline RoutineWait next_frame() {
    return {};
}
inline RoutineWait seconds(double s) {
    return {RoutineWait::Kind::scaled_seconds, s, {}};
}
inline RoutineWait seconds_unscaled(double s) {
    return {RoutineWait::Kind::unscaled_seconds, s, {}};
}
inline RoutineWait until(std::function<bool()> condition) {
    return {RoutineWait::Kind::condition, 0, std::move(condition)};
}

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        double remaining = 0;
        bool waiting = false;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        // Starts suspended: the scheduler runs the first stretch in the next routine stage.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        std::suspend_always await_transform(RoutineWait w) {
            remaining = w.seconds;
            wait = std::move(w);
            waiting = true;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Advances by one routine stage; resumes when the current wait is over.
    void tick(double scaled_dt, double unscaled_dt);

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

}  // namespace engine
