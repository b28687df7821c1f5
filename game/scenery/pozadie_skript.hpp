#pragma once
// Picks the level's background when the scene is created: of the eight sets the scene carries
// (children "pozo_set01".."pozo_set08" of this object, drawn as the far row, and "statik_set01".."08"
// of "back_camera/pozadie_staticke", the still layer behind it) only the one the level number names
// stays shown, and the hill shapes (active terrain shapes named with "terrain_mat", "piedestal" or
// "zaplata") take the level's hill colour.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
}

namespace game {

class pozadie_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> pozadie;
    engine::Ref<engine::SceneObject> pozadie_staticke;
    int typ_pozadia = 1;
    std::string farba_kopce = "BA8F31";

    struct Choice {
        int typ_pozadia;
        const char* farba_kopce;
    };
    // The set and hill colour of a level number; any number outside 1..20 gets set 1 and the default.
    static Choice choice_for_level(int level);

    // Shows the chosen set in both layers and hides the others.
    void nastav_pozadie();
    // Colours the hill shapes and rebuilds them.
    void nastav_teren2d();

    void on_create() override;

    // The still layer under the back camera and the eight sets of both layers.
    void find_parts(engine::SceneNeeds& needs);
};

}  // namespace game
