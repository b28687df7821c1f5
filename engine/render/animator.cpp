/*
 * Advances a clock over one clip and writes the resulting pose to the object. The play method
 * looks the clip up, sets the clock and applies the pose at once; on_frame then adds the scaled
 * time and applies again. The clock is left unwrapped so that normalized_time can count whole
 * cycles, and apply folds it into the clip's length. The clip belongs to AnimationLibrary and is
 * only pointed to here.
 */
#include "engine/render/animator.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
namespace {

// Blends one channel, picked by get, which returns null for keys that don't name it. The result is
// empty if no key names it. Outside the keyed range the nearest key's value holds. Rotation -5 at
// time 0 and 5 at time 1 give -2.5 at 0.25.
template <class Get>
auto blend_keys(const std::vector<AnimationKey>& keys, float t, Get get)
    -> std::optional<std::remove_cvref_t<decltype(*get(keys[0]))>> {
    const AnimationKey* before = nullptr;
    const AnimationKey* after = nullptr;
    for (const AnimationKey& k : keys) {
        if (!get(k)) continue;
        if (k.time <= t) before = &k;
        if (k.time >= t && !after) after = &k;
    }
    if (!before && !after) return std::nullopt;
    if (!before) return *get(*after);
    // Also covers a time exactly on a key and keys sharing a time, where the division below would
    // be by 0.
    if (!after || after == before || after->time <= before->time) return *get(*before);
    float f = (t - before->time) / (after->time - before->time);
    return *get(*before) + (*get(*after) - *get(*before)) * f;
}

}  // namespace

TypeInfo Animator::describe() {
    return engine::describe<Animator>("Animator")
        .field("set", &Animator::set_)
        .field("state", &Animator::state_)
        .field("speed", &Animator::speed);
}

void Animator::on_first_active() {
    // A clip already started through play() is not restarted.
    if (!state_.empty() && !clip_) play(state_, 0);
}

void Animator::play(const std::string& state, float normalized_time) {
    state_ = state;
    clip_ = nullptr;
    try {
        const auto& clips = AnimationLibrary::set(set_);
        auto it = clips.find(state);
        if (it != clips.end()) clip_ = &it->second;
    } catch (const std::runtime_error& e) {
        log::warning(e.what());
    }
    if (!clip_) {
        log::warning("no animation state \"" + state + "\" in set \"" + set_ + "\"");
        return;
    }
    time_ = normalized_time * clip_->length;
    apply();
}

float Animator::normalized_time() const {
    return clip_ ? time_ / clip_->length : 0;
}

void Animator::on_frame() {
    if (!clip_) return;
    time_ += float(Engine::current().time().delta) * speed;
    apply();
}

void Animator::apply() const {
    if (!clip_) return;
    float t = clip_->loop ? fmod_exact(time_, clip_->length) : std::clamp(time_, 0.0f, clip_->length);
    // Negative speed can leave a remainder below 0: -0.5 in a clip of length 2 becomes 1.5.
    if (t < 0) t += clip_->length;
    if (!clip_->frames.empty()) {
        int n = int(clip_->frames.size());
        // At t equal to the length, as when a clip without loop has ended, the index would be n,
        // so it is capped. Three frames over 0.6 seconds show frame 1 at 0.3.
        int frame = std::min(n - 1, int(t / clip_->length * float(n)));
        if (auto* sprite = object().get_component<SpriteRenderer>()) sprite->set_sprite(clip_->frames[frame]);
    }
    if (clip_->keys.empty()) return;
    Transform& tr = transform();
    if (auto p = blend_keys(clip_->keys, t,
                            [](const AnimationKey& k) { return k.position ? &*k.position : nullptr; }))
        tr.set_local_position(*p);
    if (auto r = blend_keys(clip_->keys, t,
                            [](const AnimationKey& k) { return k.rotation ? &*k.rotation : nullptr; }))
        tr.set_local_rotation(*r);
    if (auto s =
            blend_keys(clip_->keys, t, [](const AnimationKey& k) { return k.scale ? &*k.scale : nullptr; }))
        tr.set_local_scale(*s);
}

}  // namespace engine
