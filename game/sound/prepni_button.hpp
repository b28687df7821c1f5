#pragma once
// One of the two sound toggles of an options panel: its object's name says which ("music_btn" or
// "music_toggle"; "sound_fx_btn" or "sound_fx_toggle"). A click (operation "prepni") flips it,
// sets the mixer, shows child "obr1" when on and "obr2" when off, stores the setting and has the
// scene's player_prefs read and apply the settings again.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
}

namespace game {

class player_prefs;

class prepni_button : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> myFirstImage;
    engine::Ref<engine::SceneObject> mySecondImage;
    // The scene's settings loader, and the pictures shown when on and when off.
    engine::Ref<player_prefs> pp;
    engine::Ref<engine::SceneObject> obr1;
    engine::Ref<engine::SceneObject> obr2;
    // True: sound on.
    bool zapnuty = true;

    void prepni();
    void nastav_tlacidla_zvuku();
    void uloz_nastavenie_zvuku();

    // Child "obr1" active when on, "obr2" when off.
    void show_state(bool on);

    // Found as the scene is made, so that the loader can show the settings on every toggle in its own
    // first frame.
    void find_parts(engine::SceneNeeds& needs);
    void on_create() override;
};

}  // namespace game
