#pragma once
// Frame and game time. Scaled time stops when the time scale is 0 (pausing frame time, physics,
// tweens and delayed calls); unscaled time always runs.
#include <cstdint>

namespace engine {

struct Time {
    static constexpr double kPhysicsStep = 0.02;
    double delta = 0;           // scaled seconds since the previous frame
    double unscaled_delta = 0;  // real seconds since the previous frame (fixed 1/60 s headless)
    double time = 0;            // scaled game clock
    double unscaled_time = 0;   // real clock since start
    double scene_start = 0;     // scaled clock when the active scene was loaded
    float time_scale = 1;
    std::uint64_t frame = 0;
    // True while physics-step callbacks run (delta there is the step).
    bool in_physics_step = false;

    double time_since_scene_load() const { return time - scene_start; }
    // The duration the current callback covers: the physics step inside on_physics_step, else delta.
    double step() const { return in_physics_step ? kPhysicsStep : delta; }
};

// Seconds since the Unix epoch, UTC.
double utc_now();

}  // namespace engine
