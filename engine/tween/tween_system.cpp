/*
 * Keeps tweens in two lists sorted by id: the main one, and one for those started while an update
 * is running. advance() steps the main list, drops finished records and then appends the second
 * list, so an action that starts a tween cannot resize the vector being walked. Cancelling erases
 * nothing by itself; records stay in place until an update clears them, which is why the queries
 * skip finished ones.
 */
#include "engine/tween/tween_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace engine {
namespace {

// Binary search, which needs ascending ids. Group ids come from the same counter and leave gaps,
// so the hit is checked: with ids 3 and 5, a search for 4 lands on 5 and gives nullptr.
template <class List>
auto* find_in(List& list, TweenId id) {
    auto it = std::lower_bound(list.begin(), list.end(), id,
                               [](const RunningTween& t, TweenId wanted) { return t.id() < wanted; });
    return it != list.end() && it->id() == id ? &*it : nullptr;
}

}  // namespace

template <class Fn>
void TweenSystem::for_each_live(Fn fn) const {
    for (const auto* list : {&tweens_, &started_during_update_})
        for (const RunningTween& t : *list)
            if (!t.finished()) fn(t);
}

TweenId TweenSystem::start(TweenDesc desc) {
    TweenId id = next_id_;
    auto& list = updating_ ? started_during_update_ : tweens_;
    TweenClock now;
    if (Engine::has_current()) {
        const Time& time = Engine::current().time();
        now = {time.time, time.unscaled_time};
    }
    // The counter moves on only after this succeeds, so a description rejected with an exception
    // uses up no id.
    list.emplace_back(id, std::move(desc), now);
    ++next_id_;
    return id;
}

// The result points into a vector, so a later start() or the end of an update can invalidate it.
RunningTween* TweenSystem::find(TweenId id) {
    if (RunningTween* t = find_in(tweens_, id)) return t;
    return find_in(started_during_update_, id);
}

void TweenSystem::cancel(TweenId id) {
    // 0 is no tween: an id field that was never set must not reach the tweens outside any group.
    if (id == 0) return;
    // Tweens and groups draw ids from one counter and never share one, so a tween match settles
    // it.
    if (RunningTween* t = find(id)) {
        t->cancel();
        return;
    }
    for (auto* list : {&tweens_, &started_during_update_})
        for (RunningTween& t : *list)
            if (t.desc().group == id) t.cancel();
}

void TweenSystem::cancel(const SceneObject& object) {
    for (auto* list : {&tweens_, &started_during_update_})
        for (RunningTween& t : *list)
            if (t.attached_to(object)) t.cancel();
}

void TweenSystem::cancel_all() {
    for (auto* list : {&tweens_, &started_during_update_})
        for (RunningTween& t : *list) t.cancel();
}

bool TweenSystem::is_tweening(TweenId id) const {
    if (id == 0) return false;
    for (const auto* list : {&tweens_, &started_during_update_})
        if (const RunningTween* t = find_in(*list, id)) return !t->finished();
    bool found = false;
    for_each_live([&](const RunningTween& t) { found = found || t.desc().group == id; });
    return found;
}

bool TweenSystem::is_tweening(const SceneObject& object) const {
    bool found = false;
    for_each_live([&](const RunningTween& t) { found = found || t.attached_to(object); });
    return found;
}

std::size_t TweenSystem::count() const {
    std::size_t n = 0;
    for_each_live([&](const RunningTween&) { ++n; });
    return n;
}

void TweenSystem::advance(Engine& engine) {
    const Time& time = engine.time();
    TweenClock now{time.time, time.unscaled_time};
    TweenClock step{time.delta, time.unscaled_delta};
    // A guard object, so the flag is also reset when an action throws.
    struct UpdatingFlag {
        bool& flag;
        explicit UpdatingFlag(bool& f) : flag(f) { flag = true; }
        ~UpdatingFlag() { flag = false; }
    };
    {
        UpdatingFlag guard(updating_);
        // Indexing, not iterators: actions only add to started_during_update_, never to tweens_.
        for (std::size_t i = 0; i < tweens_.size(); ++i) {
            tweens_[i].advance(now, step);
        }
    }
    std::erase_if(tweens_, [](const RunningTween& t) { return t.finished(); });
    // Ids handed out during this update are higher than those already in tweens_, so appending
    // keeps the order find_in() needs.
    std::move(started_during_update_.begin(), started_during_update_.end(), std::back_inserter(tweens_));
    started_during_update_.clear();
}

}  // namespace engine
