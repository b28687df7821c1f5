#pragma once
// A checkpoint's flag: hangs low until the player first reaches the checkpoint, then flies high with a
// pop, a burst of sparks and the "checkpoint" sound. Checkpoints the player starts at or beyond show
// reached at once, silently.
//
// Callbacks: on_first_active finds its parts and the player; on_frame watches the player's x.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PlaySound;

class checkpoint_flag : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    // How near (units, along x) the player must come.
    float reach = 1;
    bool reached = false;

    engine::Ref<engine::SpriteRenderer> flag;
    engine::Ref<engine::SceneObject> sparks;
    engine::Ref<PlaySound> ps;
    engine::Ref<engine::SceneObject> player;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;

  private:
    bool player_has_come() const;
    void show_reached();
};

}  // namespace game
