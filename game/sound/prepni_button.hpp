#pragma once
// One of the two sound toggles of an options panel: its object's name says which ("music_btn" or
// "music_toggle"; "sound_fx_btn" or "sound_fx_toggle"). A click (operation "prepni") flips it,
// sets the mixer, shows child "obr1" when on and "obr2" when off, stores the setting and has the
// scene's player_prefs read and apply the settings again.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class player_prefs;

class prepni_button : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::SceneObject> myFirstImage;
    engine::Ref<engine::SceneObject> mySecondImage;
    // The loader on the main camera's object, found when first active.
    engine::Ref<player_prefs> pp;
    // True: sound on.
    bool zapnuty = true;

    void prepni();
    void nastav_tlacidla_zvuku();
    void uloz_nastavenie_zvuku();

    // Child "obr1" active when on, "obr2" when off.
    static void show_state(engine::SceneObject& toggle, bool on);

    void on_first_active() override;
};

}  // namespace game
