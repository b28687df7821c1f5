/*
 * Lays tweens out on a timeline by lengthening their delays. The sequence keeps only a cursor and
 * a group id, while the tween system holds and runs the items.
 */
#include "engine/tween/sequence.hpp"

#include <cmath>

#include "engine/tween/tween_system.hpp"

namespace engine {

Sequence::Sequence(TweenSystem& system) : system_(&system), id_(system.new_group()) {}

Sequence& Sequence::unscaled() {
    unscaled_ = true;
    return *this;
}

double Sequence::place(double at, Tween tween) {
    RunningTween* t = system_->find(tween.id());
    if (!t) return at;
    TweenDesc& d = t->desc();
    // At 2 s, a tween with a 0.5 s delay and one 1 s pass gets a delay of 2.5 and ends at 3.5.
    // total_time() must be read after this, since it includes the delay.
    d.delay += at;
    d.group = id_;
    d.unscaled = d.unscaled || unscaled_;
    double end = t->total_time();
    // An endless item has no end to move the cursor to, so its start is returned.
    return std::isinf(end) ? d.delay : end;
}

Tween Sequence::instant_call(std::function<void()> action) {
    TweenDesc desc;
    desc.on_complete = std::move(action);
    return Tween(*system_, system_->start(std::move(desc)));
}

Sequence& Sequence::append(Tween tween) {
    cursor_ = place(cursor_, tween);
    return *this;
}

Sequence& Sequence::append_interval(double seconds) {
    cursor_ += seconds;
    return *this;
}

Sequence& Sequence::append_call(std::function<void()> action) {
    place(cursor_, instant_call(std::move(action)));
    return *this;
}

Sequence& Sequence::insert(double at, Tween tween) {
    place(at, tween);
    return *this;
}

Sequence& Sequence::insert_call(double at, std::function<void()> action) {
    place(at, instant_call(std::move(action)));
    return *this;
}

}  // namespace engine
