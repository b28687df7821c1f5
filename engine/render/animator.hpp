#pragma once
// Plays one named state of an animation set (see AnimationClip) on its object: sprite frames go to the
// SpriteRenderer on the same object, keys to the object's local transform. Time runs with the frame's
// scaled time times `speed`, in on_frame. The state named in `state` starts when first active.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/render/animation_clip.hpp"

namespace engine {

class Animator : public Behaviour {
  public:
    static TypeInfo describe();

    // Plays a state of the set from a normalised time (0 the start, 1 one whole cycle). An unknown
    // state stops playing and logs a warning.
    void play(const std::string& state, float normalized_time = 0);
    const std::string& state() const { return state_; }
    // Cycles played so far plus the fraction of the current one.
    float normalized_time() const;
    bool playing() const { return clip_ != nullptr; }
    float speed = 1;

    void on_first_active() override;
    void on_frame() override;
    // Applies the pose at the current time (after play, and every frame).
    void apply() const;

  private:
    std::string set_;
    std::string state_;
    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
};

}  // namespace engine
