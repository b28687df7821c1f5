#pragma once
// A timed show built from tweens and calls placed on one timeline that starts when the sequence is
// made. append places an item at the cursor and moves the cursor past its end; insert places it at a
// time from the start and leaves the cursor alone. Items are ordinary tweens that wait their offset
// as a delay, so steps land within one frame of their times and each item reads its start value
// when its turn comes. Cancelling the sequence's id cancels every item; cancelling an object cancels
// the items attached to it. Build a sequence in one go, within one frame.
#include <functional>

#include "engine/tween/tween.hpp"

namespace engine {

class TweenSystem;

class Sequence {
  public:
    explicit Sequence(TweenSystem& system);

    TweenId id() const { return id_; }
    operator TweenId() const { return id_; }

    // Items added after this run on real time.
    Sequence& unscaled();
    // The tween's own delay stays, counted from its place. A forever loop runs alongside what follows
    // and leaves the cursor at its start.
    Sequence& append(Tween tween);
    Sequence& append_interval(double seconds);
    Sequence& append_call(std::function<void()> action);
    Sequence& insert(double at, Tween tween);
    Sequence& insert_call(double at, std::function<void()> action);
    // The cursor: seconds from the start to the end of what was appended.
    double duration() const { return cursor_; }

  private:
    // Returns where the item ends.
    double place(double at, Tween tween);
    // A zero-length call, placed afterwards like any tween.
    Tween instant_call(std::function<void()> action);

    TweenSystem* system_;
    TweenId id_;
    double cursor_ = 0;
    bool unscaled_ = false;
};

}  // namespace engine
