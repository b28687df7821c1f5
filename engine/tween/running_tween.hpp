#pragma once
// One live tween: its description, its clock and the values it started from. Owned by TweenSystem,
// which advances it once per tween update; it runs its own actions (see TweenDesc for their contract).
// Its clock is the game clock (scaled or real) minus the clock when it was started, so delays and
// sequence steps count from the moment of the call, not from the frame's tween update.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_desc.hpp"

namespace engine {

// Readings of the scaled and the real clock, in seconds.
struct TweenClock {
    double scaled = 0;
    double unscaled = 0;
};

class RunningTween {
  public:
    // Throws std::invalid_argument when a property that needs an object has none, or a spline move
    // has no spline.
    RunningTween(TweenId id, TweenDesc desc, TweenClock started_at);

    TweenId id() const { return id_; }
    // Changes before the tween starts shape it fully; later ones affect only what is still to come.
    TweenDesc& desc() { return desc_; }
    const TweenDesc& desc() const { return desc_; }
    bool finished() const { return finished_; }
    bool attached_to(const SceneObject& object) const { return attached_ && object_.get() == &object; }
    // Seconds from the start to the end of the last pass (delay included); kForever loops: infinity.
    double total_time() const;

    // Ends it without running any action.
    void cancel() { finished_ = true; }
    // Brings it to the clocks' time `now`, which moved on by `step` since the last update; a clock
    // that did not move (time scale 0) leaves it untouched.
    void advance(TweenClock now, TweenClock step);

  private:
    struct Channel {
        Ref<Component> component;  // empty for transform and plain-value tweens
        TweenValue from, to;
    };
    // Passes to play (a ping-pong round trip is two), or kForever.
    long long leg_count() const;
    void begin();
    TweenValue end_value(const TweenValue& from) const;
    void apply(float progress, bool backwards);
    // Runs an action that may cancel this tween; false when it did.
    bool run(std::function<void()> action);

    TweenId id_;
    TweenDesc desc_;
    Ref<SceneObject> object_;
    bool attached_;
    std::vector<Channel> channels_;
    TweenClock started_at_;
    long long passes_done_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
