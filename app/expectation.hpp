#pragma once
// What a replay run showed, watched after every frame: the level won (the goal), the level lost (a
// death), or neither by the end. `--expect goal` runs on through deaths and respawns until the goal;
// `--expect death` stops at the first death. Either ends 10 s of game steps after the replay's last
// event. One line tells the outcome (tools read it, so it stays as it is):
//   goal at frame F (T s), score S, star yes|no
//   death at frame F (T s) at x X
//   neither by frame F
// F counts from 0, the first frame of the replay's scene; T is the time at the start of frame F.
#include <string>

#include "app/options.hpp"

namespace app {

class Expectation {
  public:
    static constexpr double kAfterLastEvent = 10.0;

    // last_event: the replay's last frame holding an event (-1: none, counted as frame 0).
    Expectation(Expected expected, int last_event);

    // After frame `frame` has run; `start` is the time at its start, in seconds from frame 0.
    void after_frame(int frame, double start);
    // The run need go no further.
    bool decided() const { return outcome_ != Outcome::open || deadline_passed_; }
    bool met() const;
    // The outcome line, also for a run cut short before anything was decided (ended by --frames or a
    // quit): neither by its last frame.
    std::string line() const;

  private:
    enum class Outcome { open, goal, death };

    Expected expected_;
    int last_event_;
    double last_event_start_ = -1;
    bool deadline_passed_ = false;
    bool was_won_ = false;
    bool was_lost_ = false;
    Outcome outcome_ = Outcome::open;
    int frame_ = -1;
    double start_ = 0;
    int score_ = 0;
    bool star_ = false;
    float death_x_ = 0;
};

}  // namespace app
