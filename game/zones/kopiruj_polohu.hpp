#pragma once
// A follower: every physics step the object stands at its target's position plus an offset, taking
// the target's depth. The player's face pieces ride along with the blob's centre this way without
// turning as it rolls.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
}

namespace game {

class kopiruj_polohu : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> target;
    engine::Vec2 offset;

    // The target is a setting the scene must make.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;
};

}  // namespace game
