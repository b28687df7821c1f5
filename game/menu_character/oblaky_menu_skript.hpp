#pragma once
// A menu cloud: drifts slowly to the right, spins if asked, and wraps from the scene object
// "hranica_oblaky2" (where clouds leave) back to "hranica_oblaky1" (where they re-enter), keeping its
// height. Its child "tien" (the shadow) is switched off at start and kept at the same offset from it.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
class SceneObject;
}  // namespace engine

namespace game {

class oblaky_menu_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    // Hundredths of a world unit per second.
    float rychlost = 5;
    // Degrees per second about the cloud's own z axis.
    float rotacia = 0;
    float cas = 0;
    engine::Ref<engine::SceneObject> hranica_left;
    engine::Ref<engine::SceneObject> hranica_right;
    engine::Vec3 poloha_tien{};
    engine::Ref<engine::SceneObject> tien;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;
};

}  // namespace game
