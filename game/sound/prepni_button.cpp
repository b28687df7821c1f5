/*
 * Flips one sound setting and spreads the change. A click runs in a fixed order: the state is
 * flipped, then the mixer, pictures and stored value are set from it, then the store is saved and
 * the scene's player_prefs reads it back. The loader therefore sees the new value only because it
 * was stored first. It then updates its own toggles, which is how a click on "music_btn" also
 * reaches "music_toggle".
 */
#include "game/sound/prepni_button.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/store/settings_store.hpp"
#include "game/menu/_menu.hpp"
#include "game/sound/player_prefs.hpp"

namespace game {

engine::TypeInfo prepni_button::describe() {
    return engine::describe<prepni_button>("prepni_button")
        .field("myFirstImage", &prepni_button::myFirstImage)
        .field("mySecondImage", &prepni_button::mySecondImage)
        .field("zapnuty", &prepni_button::zapnuty)
        .operation("prepni", &prepni_button::prepni)
        .operation("nastav_tlacidla_zvuku", &prepni_button::nastav_tlacidla_zvuku)
        .operation("uloz_nastavenie_zvuku", &prepni_button::uloz_nastavenie_zvuku);
}

void prepni_button::find_parts(engine::SceneNeeds& needs) {
    pp = needs.require(scene().find_component<player_prefs>(true), "a player_prefs in the scene");
    obr1 = needs.child(&object(), "obr1");
    obr2 = needs.child(&object(), "obr2");
}

void prepni_button::on_create() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void prepni_button::show_state(bool on) {
    if (obr1) obr1->set_active(on);
    if (obr2) obr2->set_active(!on);
}

void prepni_button::prepni() {
    zapnuty = !zapnuty;
    nastav_tlacidla_zvuku();
    uloz_nastavenie_zvuku();
}

void prepni_button::nastav_tlacidla_zvuku() {
    // The object's name selects the setting, so renaming the object disconnects it: any other name
    // returns with the mixer, pictures and stored value untouched.
    const std::string& name = object().name();
    const char* parameter = nullptr;
    float on_offset = 0;
    if (name == "music_btn" || name == "music_toggle") {
        // The same string serves as the mixer parameter and as the key in the settings store.
        parameter = "music_volume";
        on_offset = _menu::zmena_decibelov_music;
    } else if (name == "sound_fx_btn" || name == "sound_fx_toggle") {
        parameter = "sound_fx_volume";
        on_offset = _menu::zmena_decibelov_sound_fx;
    } else {
        return;
    }
    engine::AudioDevice::current().mixer().set_float(parameter,
                                                     zapnuty ? on_offset : float(player_prefs::kOff));
    show_state(zapnuty);
    // This only changes the value held by the store; uloz_nastavenie_zvuku saves it.
    engine::SettingsStore::global().set_int(parameter, zapnuty ? player_prefs::kOn : player_prefs::kOff);
}

void prepni_button::uloz_nastavenie_zvuku() {
    engine::SettingsStore::global().save();
    // Without a loader the setting is still saved, but no other toggle is refreshed.
    if (!pp) return;
    pp->nacitaj();
    pp->nastav_tlacidla_zvuku();
}

}  // namespace game
