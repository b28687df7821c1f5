#pragma once
// A motor's whine: the pitch follows the body's speed from `min_pitch` at rest to `max_pitch` at 10
// units per second; optionally muted below `min_rychlost`. The scene's source plays already; this only
// bends it. Sits on a child of the body.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class AudioSource;
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class zvuk_motor : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::AudioSource> zvuk;
    float min_rychlost = 1;
    engine::Ref<engine::RigidBody> rb;
    float rychlost = 0;
    float posun_pitch = 0;
    float min_pitch = 0.5f;
    float max_pitch = 2;
    bool vypni_ak_pod_min = false;

    // The sound and the parent's body.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;
};

}  // namespace game
