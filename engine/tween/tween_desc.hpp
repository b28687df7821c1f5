#pragma once
// Description of one tween or delayed call, handed to TweenSystem::start. Game code usually fills it
// through the helpers of engine/tween/tweens.hpp; every field has a usable default.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/spline.hpp"
#include "engine/tween/tween_value.hpp"

namespace engine {

class Component;
class SceneObject;

// Never reused while the TweenSystem lives; 0 means "none".
using TweenId = std::uint64_t;

// A loop count that never runs out.
inline constexpr int kForever = -1;

// What a tween drives. Per-axis properties carry their value in the first channel.
enum class TweenProperty {
    none,  // a delayed call: only waits
    position,
    position_x,
    position_y,
    position_z,
    local_position,
    local_x,
    local_y,
    local_z,
    anchored_position,
    anchored_x,
    anchored_y,  // through AnchoredPositionTarget
    scale,
    scale_x,
    scale_y,     // local scale
    rotation,    // local rotation about z, degrees
    alpha,       // every AlphaTarget on the object
    alpha_tree,  // every AlphaTarget in the object's subtree
    color,       // every ColorTarget on the object
    value,       // plain value handed to value_action
    spline,      // local position along `spline`
};

enum class LoopMode {
    none,
    repeat,     // each pass starts again from the start value
    ping_pong,  // there and back; a count is of round trips, so it always ends where it began
};

struct TweenDesc {
    // The object the tween drives and is attached to: cancelling by object finds it, and its
    // destruction ends the tween silently. nullptr: attached to none (value tweens, delayed calls).
    SceneObject* object = nullptr;
    // The component whose actions these are (usually the behaviour that started it, wherever the tween
    // is attached): once it is destroyed, by its object going or by a scene swap, the tween ends
    // silently, so an action that captured it never runs on a dead object. Unset: owned by no one.
    std::optional<Ref<Component>> owner;
    TweenProperty property = TweenProperty::none;
    TweenValue to{};
    // Unset: the current value when the tween starts (after its delay).
    std::optional<TweenValue> from;
    // `to` is an offset from the start value ("turn by 3600 degrees"). An absolute rotation takes the
    // shorter way round instead.
    bool relative = false;
    // Seconds; 0 reaches `to` at the next tween update, never at once.
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::linear;
    LoopMode loop = LoopMode::none;
    // Passes (repeat) or round trips (ping-pong), or kForever.
    int loop_count = 1;
    // Runs on real time: keeps going while the time scale is 0.
    bool unscaled = false;
    // Spline moves: the route, and whether the object turns to face along it.
    std::shared_ptr<const Spline> spline;
    bool orient_to_path = false;
    // Sequences tag their tweens so that cancelling the sequence's id cancels them all.
    TweenId group = 0;

    // Actions. All run on the main thread inside the tween update (frame stage 5), in the order the
    // tweens were started. They may start, cancel and query tweens (new ones first run at the next
    // update) and may destroy objects. None runs for a cancelled tween or one whose object is gone.
    // on_start: once, when the delay is over, after the start value is read.
    std::function<void()> on_start;
    // on_update: after every update that wrote a value, the last one included.
    std::function<void()> on_update;
    // value_action: for TweenProperty::value, receives the interpolated value at every update.
    std::function<void(const TweenValue&)> value_action;
    // on_pass: at the end of every pass (each repeat or ping-pong leg, the last one included); one call
    // per pass even when a long frame covers several.
    std::function<void()> on_pass;
    // on_complete: once, after the last pass; never for a cancelled or forever-looping tween.
    std::function<void()> on_complete;
};

}  // namespace engine
