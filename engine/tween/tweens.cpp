/*
 * Turns the game-facing calls into TweenDesc records and starts them in the current engine's
 * TweenSystem. Most property tweens pass through drive(), rotations through rotation(), plain
 * values through plain_value() and delayed calls through delayed_call(); these and move_spline()
 * end in start(), which wraps the new id in a Tween handle. No state is kept here, and the system
 * is looked up again on each call. Easing, looping and other settings not given keep their
 * TweenDesc defaults until the handle changes them.
 */
#include "engine/tween/tweens.hpp"

#include <stdexcept>
#include <type_traits>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_system.hpp"

namespace engine::tween {
namespace {

// Leaves from unset, so the start value is read from the object when the tween begins, not here.
Tween drive(SceneObject* object, TweenProperty property, TweenValue to, double duration) {
    TweenDesc desc;
    desc.object = object;
    desc.property = property;
    desc.to = to;
    desc.duration = duration;
    return start(std::move(desc));
}

// Separate from drive() because of relative: for an object standing at 30, a value of 90 ends at
// 120 when relative is true and at 90 when it is false.
Tween rotation(SceneObject& object, float degrees, double duration, bool relative) {
    TweenDesc desc;
    desc.object = &object;
    desc.property = TweenProperty::rotation;
    desc.to = degrees;
    desc.relative = relative;
    desc.duration = duration;
    return start(std::move(desc));
}

// from is set here because a plain value has no property to read a start from. A null object
// leaves the tween attached to nothing.
template <class T>
Tween plain_value(SceneObject* object, T from, T to, double duration, std::function<void(T)> update) {
    TweenDesc desc;
    desc.object = object;
    desc.property = TweenProperty::value;
    desc.from = from;
    desc.to = to;
    desc.duration = duration;
    // The system deals only in TweenValue, so this adapter owns update and unpacks the channels T
    // uses. Any T other than float or Vec2 falls to the Vec3 branch.
    desc.value_action = [update = std::move(update)](const TweenValue& v) {
        if constexpr (std::is_same_v<T, float>)
            update(v.x);
        else if constexpr (std::is_same_v<T, Vec2>)
            update(v.vec2());
        else
            update(v.vec3());
    };
    return start(std::move(desc));
}

Tween delayed_call(SceneObject* object, double delay, std::function<void()> action) {
    TweenDesc desc;
    desc.object = object;
    desc.duration = delay;
    desc.on_pass = std::move(action);
    return start(std::move(desc));
}

}  // namespace

TweenSystem& system() {
    auto* s = Engine::current().system<TweenSystem>();
    if (!s) throw std::logic_error("no TweenSystem was added to the engine");
    return *s;
}

Tween start(TweenDesc desc) {
    TweenSystem& s = system();
    return Tween(s, s.start(std::move(desc)));
}

Tween move(SceneObject& o, Vec3 to, double d) {
    return drive(&o, TweenProperty::position, to, d);
}
// The depth is fixed at this call, not when a delay is over. An object at z 5 gets 5 as its
// target; if something moves it to 7 during the delay, the tween brings it back to 5. move_x() and
// move_y() do not steer z.
Tween move(SceneObject& o, Vec2 to, double d) {
    return move(o, Vec3{to.x, to.y, o.transform().position().z}, d);
}
Tween move_x(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::position_x, to, d);
}
Tween move_y(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::position_y, to, d);
}
Tween move_local(SceneObject& o, Vec3 to, double d) {
    return drive(&o, TweenProperty::local_position, to, d);
}
// Reads z just as early, but in the parent's space.
Tween move_local(SceneObject& o, Vec2 to, double d) {
    return move_local(o, Vec3{to.x, to.y, o.transform().local_position().z}, d);
}
Tween move_local_x(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::local_x, to, d);
}
Tween move_local_y(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::local_y, to, d);
}
Tween move_local_z(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::local_z, to, d);
}
Tween move_anchored(SceneObject& o, Vec2 to, double d) {
    return drive(&o, TweenProperty::anchored_position, to, d);
}
Tween move_anchored_x(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::anchored_x, to, d);
}
Tween move_anchored_y(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::anchored_y, to, d);
}

Tween move_spline(SceneObject& o, Spline spline, double d) {
    TweenDesc desc;
    desc.object = &o;
    desc.property = TweenProperty::spline;
    // Shared and const, so copies of the description use one curve instead of duplicating its
    // points. The field to keeps its default, as the route supplies the positions.
    desc.spline = std::make_shared<const Spline>(std::move(spline));
    desc.duration = d;
    return start(std::move(desc));
}

Tween scale(SceneObject& o, Vec2 to, double d) {
    return drive(&o, TweenProperty::scale, to, d);
}
// Both axes get the same target but start from their own values, so an uneven scale evens out by
// the end.
Tween scale(SceneObject& o, float uniform, double d) {
    return scale(o, Vec2{uniform, uniform}, d);
}
Tween scale_x(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::scale_x, to, d);
}
Tween scale_y(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::scale_y, to, d);
}

Tween rotate_to(SceneObject& o, float degrees, double d) {
    return rotation(o, degrees, d, false);
}
Tween rotate_by(SceneObject& o, float degrees, double d) {
    return rotation(o, degrees, d, true);
}

Tween alpha(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::alpha, to, d);
}
Tween alpha_tree(SceneObject& o, float to, double d) {
    return drive(&o, TweenProperty::alpha_tree, to, d);
}
Tween color(SceneObject& o, Color to, double d) {
    return drive(&o, TweenProperty::color, to, d);
}

// Without an object, cancelling by object passes this tween by; its id or cancel_all() still
// reaches it.
Tween value(float from, float to, double d, std::function<void(float)> update) {
    return plain_value(nullptr, from, to, d, std::move(update));
}
Tween value(Vec2 from, Vec2 to, double d, std::function<void(Vec2)> update) {
    return plain_value(nullptr, from, to, d, std::move(update));
}
Tween value(Vec3 from, Vec3 to, double d, std::function<void(Vec3)> update) {
    return plain_value(nullptr, from, to, d, std::move(update));
}
Tween value(SceneObject& o, float from, float to, double d, std::function<void(float)> update) {
    return plain_value(&o, from, to, d, std::move(update));
}
Tween value(SceneObject& o, Vec2 from, Vec2 to, double d, std::function<void(Vec2)> update) {
    return plain_value(&o, from, to, d, std::move(update));
}
Tween value(SceneObject& o, Vec3 from, Vec3 to, double d, std::function<void(Vec3)> update) {
    return plain_value(&o, from, to, d, std::move(update));
}

// Tied to no object, so an action that uses a component's members needs owned_by() to end with
// that component.
Tween call(double delay, std::function<void()> action) {
    return delayed_call(nullptr, delay, std::move(action));
}
Tween call(SceneObject& o, double delay, std::function<void()> action) {
    return delayed_call(&o, delay, std::move(action));
}

Sequence sequence() {
    return Sequence(system());
}

// Goes through system() as starting does, so it throws std::logic_error when the engine has no
// TweenSystem, even with nothing to cancel.
void cancel(TweenId id) {
    system().cancel(id);
}
void cancel(const SceneObject& object) {
    system().cancel(object);
}
void cancel_all() {
    system().cancel_all();
}
bool is_tweening(TweenId id) {
    return system().is_tweening(id);
}
bool is_tweening(const SceneObject& object) {
    return system().is_tweening(object);
}

}  // namespace engine::tween
