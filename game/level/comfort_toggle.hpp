#pragma once
// One of the comfort choices of an options panel (larger touch buttons, left-handed touch buttons,
// gentler camera shakes): `key` names its setting in the settings store (a scene setting). A click
// (operation "prepni") flips it and saves at once; child "obr1" shows while it is on, "obr2" while off.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class SceneNeeds;
}

namespace game {

class comfort_toggle : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    std::string key;
    engine::Ref<engine::SceneObject> obr1;
    engine::Ref<engine::SceneObject> obr2;

    void prepni();
    // Shows the stored choice.
    void ukaz_stav();

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
};

}  // namespace game
