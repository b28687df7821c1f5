/*
 * Carries the sound settings from the store to the toggles and the mixer. The two values are
 * class-wide, so they are shared by all instances and reset through the registered class reset.
 * Activation finds the toggles first, then makes sure the store has values, then applies them; a
 * toggle calls back into the same two methods after a click to have its change applied.
 */
#include "game/sound/player_prefs.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/store/settings_store.hpp"
#include "game/menu/_menu.hpp"
#include "game/sound/prepni_button.hpp"

namespace game {

int player_prefs::music_volume = 0;
int player_prefs::sound_fx_volume = 0;

engine::TypeInfo player_prefs::describe() {
    return engine::describe<player_prefs>("player_prefs")
        .operation("nacitaj", &player_prefs::nacitaj)
        .operation("nastav_tlacidla_zvuku", &player_prefs::nastav_tlacidla_zvuku)
        .class_field("music_volume", &music_volume)
        .class_field("sound_fx_volume", &sound_fx_volume)
        .reset_class_state(&player_prefs::reset_class_state);
}

void player_prefs::reset_class_state() {
    music_volume = 0;
    sound_fx_volume = 0;
}

void player_prefs::find_parts(engine::SceneNeeds& needs) {
    music_toggle = needs.object_with<prepni_button>("music_toggle");
    sound_fx_toggle = needs.object_with<prepni_button>("sound_fx_toggle");
}

void player_prefs::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    auto& store = engine::SettingsStore::global();
    // The music key alone decides whether this is a first run; both settings are then written
    // together.
    if (!store.has_key("music_volume")) {
        store.set_int("music_volume", music_volume);
        store.set_int("sound_fx_volume", sound_fx_volume);
        store.save();
    }
    nacitaj();
    nastav_tlacidla_zvuku();
}

void player_prefs::nacitaj() {
    const auto& store = engine::SettingsStore::global();
    music_volume = store.get_int("music_volume", 0);
    sound_fx_volume = store.get_int("sound_fx_volume", 0);
}

void player_prefs::nastav_tlacidla_zvuku() {
    nacitaj();
    // The pairs copy the settings, so they must be built after nacitaj has refreshed them. A
    // missing toggle is skipped without stopping the other one or the mixer.
    for (auto [toggle, setting] :
         {std::pair{music_toggle.get(), music_volume}, std::pair{sound_fx_toggle.get(), sound_fx_volume}}) {
        if (!toggle) continue;
        toggle->zapnuty = setting == kOn;
        toggle->show_state(setting == kOn);
    }
    auto& mixer = engine::AudioDevice::current().mixer();
    // The offset is added in both states: with an offset of -5, on gives -5 dB and off gives -85
    // dB.
    mixer.set_float("music_volume", _menu::zmena_decibelov_music + float(music_volume));
    mixer.set_float("sound_fx_volume", _menu::zmena_decibelov_sound_fx + float(sound_fx_volume));
}

}  // namespace game
