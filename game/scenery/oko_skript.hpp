#pragma once
// A scenery eye that watches the player: every frame its pupil ("podoko/zrenicka", drawn looking
// right at 0 degrees) turns towards the player's central point.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
}

namespace game {

class oko_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> ciel;
    engine::Ref<engine::SceneObject> delo;

    void on_first_active() override;
    void on_frame() override;

    // The pupil.
    void find_parts(engine::SceneNeeds& needs);
};

}  // namespace game
