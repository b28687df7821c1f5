#pragma once
// A pulley without ropes: `cast2` rises exactly as far as this object sinks below where it started,
// and sinks as this one rises. Sideways moves are not passed on.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class SceneNeeds;
class Transform;
}  // namespace engine

namespace game {

class pseudokladka_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> cast1;
    engine::Ref<engine::SceneObject> cast2;
    float cast1_y_zac = 0;
    float cast2_y_zac = 0;

    // The counter-moving object is a setting the scene must make.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;
};

}  // namespace game
