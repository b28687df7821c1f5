#pragma once
// Owns every running tween and delayed call and advances them once per frame in the tween stage
// (frame stage 5, after behaviours' on_frame and routines). Add one to the Engine; engine/tween/tweens.hpp
// reaches it through Engine::current().
//   - Scaled time by default: a time scale of 0 freezes tweens and delayed calls; unscaled ones
//     run on real time.
//   - A tween counts its time from the game clock at the moment it is started. It first runs at the
//     next update, or, when started inside an update (from an action), at the update after; so a
//     zero-length tween never ends at once.
//   - Within an update tweens advance, and their actions run, in the order they were started.
//   - Cancelling (by id, by object, or all) runs no action. A tween whose object or owner has been
//     destroyed ends silently, also while the game is paused.
#include <cstddef>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/tween/running_tween.hpp"
#include "engine/tween/tween_desc.hpp"

namespace engine {

class TweenSystem : public System {
  public:
    // Throws std::invalid_argument for a description that cannot run (see RunningTween).
    TweenId start(TweenDesc desc);
    // An id for a group of tweens (a sequence) that is never a tween's id.
    TweenId new_group() { return next_id_++; }

    // A tween's id or a group's id; unknown and finished ids are ignored.
    void cancel(TweenId id);
    // Every tween and delayed call attached to the object (not to its children).
    void cancel(const SceneObject& object);
    void cancel_all();
    bool is_tweening(TweenId id) const;
    bool is_tweening(const SceneObject& object) const;
    // Tweens and delayed calls not yet ended.
    std::size_t count() const;

    // The live record behind an id, for adjusting a tween right after starting it; nullptr once it
    // has ended and been cleared away.
    RunningTween* find(TweenId id);

    // The tween update: brings every tween to the engine's clocks.
    void advance(Engine& engine) override;

  private:
    template <class Fn>
    void for_each_live(Fn fn) const;

    // Both in id order, which is start order.
    std::vector<RunningTween> tweens_;
    std::vector<RunningTween> started_during_update_;
    bool updating_ = false;
    TweenId next_id_ = 1;
};

}  // namespace engine
