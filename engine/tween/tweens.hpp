#pragma once
// Tweens and delayed calls for game code: timed interpolations of an object's placement, alpha,
// colour or any value, each started in one statement and shaped through the returned Tween:
//   tween::scale(button, {3, 3}, 0.5).ease(Ease::out_elastic).delay(1.8).on_start([] { play("puk3"); });
//   tween::call(go, 0.4, [this] { gravity_set = false; }).owned_by(*this);
//   tween::cancel(go);
// They run in the current Engine's TweenSystem (which must have been added), on the main thread, once
// per frame in the tween stage; see tween_system.hpp for ordering and tween_desc.hpp for the actions.
// Durations and delays are seconds of scaled time unless .unscaled(); the start value is read when the
// delay is over. Every tween has a linear curve unless eased. Positions are world ("move") or local
// ("move_local"); the per-axis forms leave the other axes to anything else that moves them.
#include <functional>

#include "engine/core/math.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/spline.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_desc.hpp"

namespace engine {

class SceneObject;
class TweenSystem;

namespace tween {

// The current engine's tween system; throws std::logic_error when none was added.
TweenSystem& system();
Tween start(TweenDesc desc);

Tween move(SceneObject& object, Vec3 to, double duration);
// Keeps the depth the object has now.
Tween move(SceneObject& object, Vec2 to, double duration);
Tween move_x(SceneObject& object, float to, double duration);
Tween move_y(SceneObject& object, float to, double duration);
Tween move_local(SceneObject& object, Vec3 to, double duration);
Tween move_local(SceneObject& object, Vec2 to, double duration);
Tween move_local_x(SceneObject& object, float to, double duration);
Tween move_local_y(SceneObject& object, float to, double duration);
Tween move_local_z(SceneObject& object, float to, double duration);
// Through the object's AnchoredPositionTarget (the UI rect).
Tween move_anchored(SceneObject& object, Vec2 to, double duration);
Tween move_anchored_x(SceneObject& object, float to, double duration);
Tween move_anchored_y(SceneObject& object, float to, double duration);
// Local position along the spline (in the parent's space), from its second entry to its
// last-but-one; add .orient_to_path() to turn the object along it.
Tween move_spline(SceneObject& object, Spline spline, double duration);

Tween scale(SceneObject& object, Vec2 to, double duration);
Tween scale(SceneObject& object, float uniform, double duration);
Tween scale_x(SceneObject& object, float to, double duration);
Tween scale_y(SceneObject& object, float to, double duration);

// Local rotation about z, the shorter way round to the angle.
Tween rotate_to(SceneObject& object, float degrees, double duration);
// By an angle from where it is when it starts, any number of turns.
Tween rotate_by(SceneObject& object, float degrees, double duration);

// Every AlphaTarget on the object, or in its whole subtree (inactive parts included).
Tween alpha(SceneObject& object, float to, double duration);
Tween alpha_tree(SceneObject& object, float to, double duration);
// Every ColorTarget on the object.
Tween color(SceneObject& object, Color to, double duration);

// Plain values handed to `update` at every tween update; with an object they are attached to it.
Tween value(float from, float to, double duration, std::function<void(float)> update);
Tween value(Vec2 from, Vec2 to, double duration, std::function<void(Vec2)> update);
Tween value(Vec3 from, Vec3 to, double duration, std::function<void(Vec3)> update);
Tween value(SceneObject& object, float from, float to, double duration, std::function<void(float)> update);
Tween value(SceneObject& object, Vec2 from, Vec2 to, double duration, std::function<void(Vec2)> update);
Tween value(SceneObject& object, Vec3 from, Vec3 to, double duration, std::function<void(Vec3)> update);

// Runs `action` after `delay` seconds (with .repeat(n), n times, `delay` apart). Attached to the
// object, it is cancelled with the object's tweens and dropped if the object is destroyed.
Tween call(double delay, std::function<void()> action);
Tween call(SceneObject& object, double delay, std::function<void()> action);

// A timed show starting now (see sequence.hpp).
Sequence sequence();

void cancel(TweenId id);
void cancel(const SceneObject& object);
void cancel_all();
bool is_tweening(TweenId id);
bool is_tweening(const SceneObject& object);

}  // namespace tween
}  // namespace engine
