#pragma once
// One run of the game on an engine, the same for the program and for tests: the engine's systems for
// these options, the first scene, the replay played from that scene's first frame (frame 0), the
// recording made from it, each frame's time step, and what `--expect` waits for.
//
// Frame 0 is the first frame of the replay's scene, here and in every tool. The first scene is the
// one named by --scene, else the replay's own, else the menu. Headless runs and replays repeat
// exactly: the random numbers take the replay's seed (headless: 1), a replay's frames take its
// recorded steps (without them, and headless, the fixed 1/60 s), the screen takes its recorded size,
// and background loads swap on a frame that follows from the game alone.
#include <optional>
#include <string>
#include <vector>

#include "app/expectation.hpp"
#include "app/frame_limiter.hpp"
#include "app/options.hpp"
#include "engine/input/replay.hpp"

namespace engine {
class Engine;
}

namespace app {

class GameRun {
  public:
    static constexpr double kHeadlessFrame = 1.0 / 60.0;

    // Throws engine::LoadError for a replay or first scene that does not load (or a replay made in
    // another scene than the one asked for), std::runtime_error for other start-up faults.
    GameRun(engine::Engine& engine, const Options& options);

    // The run is over: its frames are run, the game quit, or what --expect waits for is decided.
    bool over() const;
    void run_frame();
    // Frames run so far; the next frame's number.
    int frames_run() const { return frames_run_; }
    const std::optional<Expectation>& expectation() const { return expectation_; }

    // Prints the --expect line on standard output; false when the expected outcome did not come.
    bool report() const;
    // Writes what was recorded (nothing without --record), whole or not at all; also after a fault
    // inside a frame. False, after saying why on standard error, when it could not be written.
    bool save_recording();

  private:
    std::string first_scene_name() const;
    double next_step();

    engine::Engine& engine_;
    Options options_;
    std::optional<engine::Replay> replay_;
    std::optional<Expectation> expectation_;
    std::optional<FrameLimiter> limiter_;
    std::uint64_t seed_ = 1;
    engine::ScreenSize recorded_screen_;
    bool recording_ = false;
    int frames_run_ = 0;
    double elapsed_ = 0;  // seconds from the start of frame 0 to the start of the next frame
};

}  // namespace app
