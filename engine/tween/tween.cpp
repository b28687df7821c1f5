/*
 * Each setter passes a small lambda to edit(), which looks the tween up by id, changes its
 * description in place and returns the same handle for chaining. No pointer to the running record
 * is kept between calls, so a handle stays usable while the system's lists grow or shrink. The
 * system itself is held by plain pointer and has to outlive the handle.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/component.hpp"
#include "engine/tween/tween_system.hpp"

namespace engine {

template <class Edit>
Tween& Tween::edit(Edit edit) {
    // Once the tween has been cleared away find() gives null, and the setting is dropped without
    // notice.
    if (RunningTween* t = system_->find(id_)) edit(t->desc());
    return *this;
}

Tween& Tween::ease(Ease curve) {
    return edit([&](TweenDesc& d) { d.ease = curve; });
}
Tween& Tween::delay(double seconds) {
    return edit([&](TweenDesc& d) { d.delay = seconds; });
}
Tween& Tween::from(TweenValue value) {
    return edit([&](TweenDesc& d) { d.from = value; });
}
Tween& Tween::repeat(int passes) {
    return edit([&](TweenDesc& d) {
        d.loop = LoopMode::repeat;
        d.loop_count = passes;
    });
}
Tween& Tween::ping_pong(int round_trips) {
    // Writes the same two fields as repeat(), so the later of the two calls wins.
    return edit([&](TweenDesc& d) {
        d.loop = LoopMode::ping_pong;
        d.loop_count = round_trips;
    });
}
Tween& Tween::unscaled() {
    return edit([](TweenDesc& d) { d.unscaled = true; });
}
Tween& Tween::owned_by(Component& owner) {
    return edit([&](TweenDesc& d) { d.owner = Ref<Component>(&owner); });
}
Tween& Tween::orient_to_path() {
    return edit([](TweenDesc& d) { d.orient_to_path = true; });
}
Tween& Tween::on_start(std::function<void()> action) {
    return edit([&](TweenDesc& d) { d.on_start = std::move(action); });
}
Tween& Tween::on_update(std::function<void()> action) {
    return edit([&](TweenDesc& d) { d.on_update = std::move(action); });
}
Tween& Tween::on_pass(std::function<void()> action) {
    return edit([&](TweenDesc& d) { d.on_pass = std::move(action); });
}
Tween& Tween::on_complete(std::function<void()> action) {
    return edit([&](TweenDesc& d) { d.on_complete = std::move(action); });
}

}  // namespace engine
