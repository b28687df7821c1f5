#pragma once
// The sound-settings loader on the main camera of every scene with the sound toggles (the menu and
// every level). Keeps the music and sound-effects settings (0 dB on, -80 dB off) in the settings
// store under "music_volume" and "sound_fx_volume" (writing both as 0 on the first run), shows them
// on the toggles "music_toggle" and "sound_fx_toggle" (child "obr1" when on, "obr2" when off) and
// sets the mixer's two parameters, plus the fixed offsets of _menu.
//
// Callbacks: on_first_active finds the toggles, stores the defaults on a first run and applies the
// settings.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
}

namespace game {

class prepni_button;

class player_prefs : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    static constexpr int kOn = 0;
    static constexpr int kOff = -80;

    // dB: 0 on, -80 off.
    static int music_volume;
    static int sound_fx_volume;

    // Reads both stored settings (a missing key reads as 0).
    void nacitaj();
    // Reads the settings again, sets the toggles' look and state and both mixer parameters.
    void nastav_tlacidla_zvuku();

    // The two toggles.
    engine::Ref<prepni_button> music_toggle;
    engine::Ref<prepni_button> sound_fx_toggle;
    void find_parts(engine::SceneNeeds& needs);

    void on_first_active() override;
};

}  // namespace game
