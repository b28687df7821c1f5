/*
 * Plays one tween from its delay to its last pass. Each advance() derives the position afresh from
 * the clocks rather than adding up steps, so a long frame lands where several short ones would.
 * When the delay is over, begin() captures the end points in channels_, and from then on apply()
 * eases between them and writes the result out. Actions run in a fixed order: start, update, one
 * call per finished pass, complete. Any of them may cancel the tween, so the flag is checked again
 * after each.
 */
#include "engine/tween/running_tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/tween/tween_property.hpp"

namespace engine {
namespace {

// Frame times add up in binary fractions: twelve frames of 1/60 s must count as 0.2 s.
constexpr double kTimeEpsilon = 1e-6;

bool needs_object(TweenProperty p) {
    return p != TweenProperty::none && p != TweenProperty::value;
}

// The signed turn in (-180, 180] that takes `from` to `to` the short way.
float shortest_turn(float from, float to) {
    // From 350 to 10 the difference is -340, and adding 360 makes it a turn of +20. end_value()
    // then yields 370, so an end angle can lie outside one full circle.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}

}  // namespace

// object_ and attached_ read the member desc_, since the parameter has been moved from by then;
// this relies on desc_ being declared before them. attached_ stays true after the object dies,
// which tells a lost object from one never given.
RunningTween::RunningTween(TweenId id, TweenDesc desc, TweenClock started_at)
    : id_(id),
      desc_(std::move(desc)),
      object_(desc_.object),
      attached_(desc_.object != nullptr),
      started_at_(started_at) {
    if (needs_object(desc_.property) && !desc_.object)
        throw std::invalid_argument("this tween drives a scene object but was given none");
    if (desc_.property == TweenProperty::spline && !desc_.spline)
        throw std::invalid_argument("a spline move needs a spline");
    desc_.object = nullptr;  // the weak handle above is what counts from here on
}

long long RunningTween::leg_count() const {
    if (desc_.loop == LoopMode::none) return 1;
    if (desc_.loop_count == kForever) return kForever;
    // A count below 1 still plays once, or one round trip for ping-pong. kForever must be tested
    // before this clamp.
    return std::max(1, desc_.loop_count) * (desc_.loop == LoopMode::ping_pong ? 2LL : 1LL);
}

double RunningTween::total_time() const {
    long long legs = leg_count();
    if (legs == kForever) return std::numeric_limits<double>::infinity();
    return desc_.delay + desc_.duration * static_cast<double>(legs);
}

TweenValue RunningTween::end_value(const TweenValue& from) const {
    if (desc_.relative) return from + desc_.to;
    if (desc_.property == TweenProperty::rotation) return from.x + shortest_turn(from.x, desc_.to.x);
    return desc_.to;
}

// Called once, after the delay, so a start value not given in desc_.from is what the object holds
// at that moment. Later edits to from, to or relative no longer matter, because the channels hold
// the resolved ends.
void RunningTween::begin() {
    TweenProperty property = desc_.property;
    if (property == TweenProperty::none) return;
    if (property == TweenProperty::spline) {
        // The channel carries progress along the path in x, not a position; from, to and relative
        // play no part.
        channels_.push_back({{}, 0.0f, 1.0f});
        return;
    }
    if (property == TweenProperty::value) {
        TweenValue from = desc_.from.value_or(TweenValue{});
        channels_.push_back({{}, from, end_value(from)});
        return;
    }
    SceneObject& object = *object_;
    if (!tween_property::uses_components(property)) {
        TweenValue from = desc_.from.value_or(tween_property::read(property, object, nullptr));
        channels_.push_back({{}, from, end_value(from)});
        return;
    }
    // Each component keeps its own start value, so a relative tween shifts them all by the same
    // amount from different places.
    for (Component* c : tween_property::components_for(property, object)) {
        TweenValue from = desc_.from.value_or(tween_property::read(property, object, c));
        channels_.push_back({c, from, end_value(from)});
    }
    if (channels_.empty())
        log::warning("tween on \"" + object.path() + "\" found no component to drive; it only keeps time");
}

void RunningTween::apply(float progress, bool backwards) {
    // Reversing progress before easing makes the way back retrace the way out: in_quad at 0.25
    // backwards gives 0.75 squared, 0.5625.
    float eased = ease(desc_.ease, backwards ? 1 - progress : progress);
    for (const Channel& channel : channels_) {
        TweenValue value = interpolate(channel.from, channel.to, eased);
        switch (desc_.property) {
            case TweenProperty::none:
                break;
            case TweenProperty::value:
                if (desc_.value_action) desc_.value_action(value);
                break;
            case TweenProperty::spline: {
                Transform& t = object_->transform();
                t.set_local_position(desc_.spline->point(value.x));
                if (!desc_.orient_to_path) break;
                Vec3 d = desc_.spline->direction(value.x);
                if (backwards) d = d * -1;
                // A zero direction has no heading, so the rotation stays as it was.
                if (d.x != 0 || d.y != 0) t.set_local_rotation(std::atan2(d.y, d.x) * kRadToDeg);
                break;
            }
            default:
                // A component destroyed since begin() is skipped while the others carry on.
                if (!tween_property::uses_components(desc_.property))
                    tween_property::write(desc_.property, *object_, nullptr, value);
                else if (Component* c = channel.component.get())
                    tween_property::write(desc_.property, *object_, c, value);
                break;
        }
    }
}

bool RunningTween::run(std::function<void()> action) {
    // The action is held by value, so it outlives any change it makes to the description that
    // supplied it.
    if (action) action();
    return !finished_;
}

void RunningTween::advance(TweenClock now, TweenClock step) {
    if (finished_) return;
    // Its object or its owner destroyed: end without a word, also while the game is paused.
    if ((attached_ && !object_) || (desc_.owner && !*desc_.owner)) {
        finished_ = true;
        return;
    }
    if ((desc_.unscaled ? step.unscaled : step.scaled) <= 0) return;
    double clock = desc_.unscaled ? now.unscaled - started_at_.unscaled : now.scaled - started_at_.scaled;
    if (!started_) {
        if (clock + kTimeEpsilon < desc_.delay) return;
        started_ = true;
        begin();
        // The exchange empties on_start so it runs at most once. It comes after begin(), so it
        // sees the end points already captured.
        if (!run(std::exchange(desc_.on_start, {}))) return;
    }

    double t = std::max(0.0, clock - desc_.delay);
    bool ping_pong = desc_.loop == LoopMode::ping_pong;
    long long legs = leg_count();

    // leg: the pass being played; completed: passes finished by now.
    long long leg = 0, completed = 0;
    float progress = 1;
    bool done = false;
    // This also avoids dividing by zero below. A ping-pong uses leg 1, played backwards at
    // progress 1, and so ends on its start value.
    if (desc_.duration <= 0) {  // ends at its first update whatever its loop, where its last leg would
        leg = ping_pong ? 1 : 0;
        completed = 1;
        done = true;
    } else {
        // With a 0.5 s ping-pong of two round trips there are 4 legs: at t = 1.2, elapsed is 2 and
        // progress 0.4, going forwards; at t = 2, elapsed is 4 and leg 3 is held at its end.
        auto elapsed = static_cast<long long>(std::floor((t + kTimeEpsilon) / desc_.duration));
        if (legs != kForever && elapsed >= legs) {
            leg = legs - 1;
            completed = legs;
            done = true;
        } else {
            leg = completed = elapsed;
            // The epsilon can count a pass slightly early, making the remainder just below zero;
            // the clamp hides that.
            progress =
                static_cast<float>(std::clamp(t / desc_.duration - static_cast<double>(elapsed), 0.0, 1.0));
        }
    }
    apply(progress, ping_pong && leg % 2 == 1);
    if (desc_.on_update && !run(desc_.on_update)) return;
    // A frame that spans several passes applies only the final position but still reports each
    // pass: 0.35 s over 0.1 s passes gives three calls.
    while (passes_done_ < completed) {
        ++passes_done_;
        if (desc_.on_pass && !run(desc_.on_pass)) return;
    }
    if (!done) return;
    // Set before on_complete runs, so the action already sees this tween as finished.
    finished_ = true;
    run(std::exchange(desc_.on_complete, {}));
}

}  // namespace engine
