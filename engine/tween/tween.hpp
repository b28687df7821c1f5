#pragma once
// A handle to a started tween for shaping it in the same statement:
//   tween::move(obj, to, 0.5).ease(Ease::out_back).delay(0.2).on_complete([this] { arrived(); });
// Settings given before the tween's first update shape it fully; a handle to a tween that has ended
// does nothing. Converts to its TweenId for keeping and cancelling later.
#include <functional>

#include "engine/tween/tween_desc.hpp"

namespace engine {

class Component;
class TweenSystem;

class Tween {
  public:
    Tween(TweenSystem& system, TweenId id) : system_(&system), id_(id) {}

    TweenId id() const { return id_; }
    operator TweenId() const { return id_; }

    Tween& ease(Ease curve);
    // Seconds before it starts (and reads its start value); replaces any earlier delay.
    Tween& delay(double seconds);
    // Start from this value instead of the current one.
    Tween& from(TweenValue value);
    // Passes in all, each from the start value again.
    Tween& repeat(int passes = kForever);
    // Round trips there and back, playing the curve backwards on the way back.
    Tween& ping_pong(int round_trips = kForever);
    // Real time: keeps running while the game is paused by a time scale of 0.
    Tween& unscaled();
    // Ends silently once `owner` is destroyed (see TweenDesc::owner).
    Tween& owned_by(Component& owner);
    // Spline moves: the object's rotation follows the direction of travel.
    Tween& orient_to_path();
    // Actions; their contract is in tween_desc.hpp. Each replaces an earlier one of its kind.
    Tween& on_start(std::function<void()> action);
    Tween& on_update(std::function<void()> action);
    Tween& on_pass(std::function<void()> action);
    Tween& on_complete(std::function<void()> action);

  private:
    template <class Edit>
    Tween& edit(Edit edit);

    TweenSystem* system_;
    TweenId id_;
};

}  // namespace engine
