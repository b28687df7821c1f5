// The level flow of _game: level start, heads-up texts, keys, pause, restarts and leaving.
#include <string>

#include "engine/audio/audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/input/input_system.hpp"
#include "engine/services/application_services.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_game.hpp"
#include "game/level/_moje.hpp"
#include "game/level/screen_cover.hpp"
#include "game/level/set_cursor.hpp"
#include "game/menu/_menu.hpp"
#include "game/player/respawn_jelly.hpp"
#include "game/scenery/obrazok_skript.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {
namespace {

void set_alpha_now(engine::RectTransform* rect, float alpha) {
    if (!rect) return;
    for (engine::Graphic* graphic : rect->object().get_components<engine::Graphic>())
        graphic->set_alpha(alpha);
}

void set_active(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (rect) rect->object().set_active(active);
}

void write_text(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->set_text(std::move(text));
}

// The scene this controller runs in, as the scene manager can read it again.
std::string this_level(const engine::Scene& scene) {
    return scene.file().empty() ? scene.name() : scene.file();
}

// The level the theme is chosen for, and the player it plays on.
struct Theme {
    PlaySound* player;
    int level;
};

}  // namespace

void _game::find_parts(engine::SceneNeeds& needs) {
    engine::SceneObject* canvas_sounds = needs.object("Canvas/gramec");
    ps = PlaySound::needed(
        needs, canvas_sounds,
        {"svih", "coin2", "hit", "potlesk", "puk2", "puk3", "melodia2", "melodia3", "melodia4"});
    zakrytie = needs.child_with<engine::RectTransform>(needs.object("Canvas_zakrytie"), "zakrytie");
    options_menu = needs.object_with<engine::RectTransform>("options_menu");
    options_poz = needs.object_with<engine::RectTransform>("options_pozadie");
    failed = needs.object_with<engine::RectTransform>("Canvas/failed");
    well_done = needs.object_with<engine::RectTransform>("Canvas/well_done");
    level_txt = needs.object_with<engine::Label>("Canvas/level_txt");
    score_txt = needs.object_with<engine::Label>("Canvas/score_txt");
    stars_txt = needs.object_with<engine::Label>("Canvas/stars_txt");
    find_results_parts(needs);
}

void _game::on_create() {
    // The scene's own name: a held copy is created before it becomes the active scene.
    const int level = _moje::level_number_of(scene().name());
    obrazok_skript::seed_for_level(level);
    engine::log::info("cislo_obrazku_kost : " + std::to_string(level % 4));
    engine::log::info("cislo_obrazku_mrak : " + std::to_string(level % 10));
}

void _game::on_first_active() {
    _menu::ukaz_hned_levelky = true;
    well_done_vybehlo = false;
    failed_vybehlo = false;

    engine::SceneNeeds needs(*this);
    find_parts(needs);
    set_active(failed, false);
    set_active(well_done, false);
    // The pause panel's dim is parked off to one side; left active it would show through the fade-in.
    set_active(options_menu, false);

    shown_score_ = score;
    aktualizuj_texty();

    if (zakrytie) {
        engine::SceneObject& cover = zakrytie->object();
        cover.set_active(true);
        cover_catches_taps(cover, false);
        engine::tween::alpha(cover, 1, 0).on_complete([this] { zahraj_melodiu_game(); });
        engine::tween::alpha(cover, 0, 2).from(1.0f).delay(0.2).on_complete([this] {
            set_active(zakrytie, false);
        });
    } else {
        zahraj_melodiu_game();
    }
    engine::tween::call(object(), 0.1, [this] { nacitaj_tuto_scenu(); });
}

void _game::on_frame() {
    if (!cas_hry2_ukazany) {
        cas_hry2_ukazany = true;
        if (cas_hry != 0)
            engine::log::info("<color=cyan>cas od restartu: " +
                              std::to_string(_moje::milisekundy() - cas_hry) + "</color>");
    }
    const engine::Input& keys = engine::input();
    if (keys.key_pressed(engine::Key::space)) {
        if (well_done_vybehlo) menu_btn_click();
        if (failed_vybehlo && !well_done_vybehlo) restart_btn_click();
    }
    if (keys.key_pressed(engine::Key::escape) || keys.key_pressed(engine::Key::p)) {
        if (options_menu_prislo)
            options_menu_odid();
        else
            options_menu_prid();
    }
    // A player who looks away (another window, the app or the tab put aside) finds the level paused
    // under its options panel, music silenced; only the player's own word resumes it. The pause is
    // at once: a background app may get no further frame for the panel's usual delay.
    if (keys.focus_lost() && !options_menu_prislo) {
        options_menu_prid();
        zastav_hru();
    }
    // The held copy starts loading at 0.1 s; a restart before it exists would have nothing to release.
    if (keys.key_pressed(engine::Key::r) && engine::Engine::current().time().time_since_scene_load() > 0.2) {
        if (well_done_vybehlo)
            total_restart_btn_click();
        else
            restart_btn_click();
    }
}

void _game::aktualizuj_texty() {
    write_text(level_txt, "level " + std::to_string(_moje::levelka_podla_sceny()));
    // A coin just counted: the score gives a little bounce.
    if (score > shown_score_ && score_txt) {
        engine::SceneObject& text = score_txt->object();
        engine::tween::cancel(text);
        text.transform().set_local_scale({1.35f, 1.35f});
        engine::tween::scale(text, 1.0f, 0.3).ease(engine::Ease::out_back);
    }
    shown_score_ = score;
    write_text(score_txt, "<sprite=1>" + std::to_string(score));
    write_text(stars_txt, stars != 0 ? "<sprite=0>" : "<sprite=2>");
}

void _game::continue_btn_click() {
    menu_btn_click();
}

void _game::menu_btn_click() {
    fade_melodia_game();
    spusti_hru();
    nacitaj_scenu_medzi("_menu");
}

void _game::restart_btn_click() {
    spusti_hru();
    cas_hry = float(_moje::milisekundy());
    fade_cover_to_black([this] { aktivuj_tuto_scenu(); });
}

void _game::total_restart_btn_click() {
    spusti_hru();
    cas_hry = float(_moje::milisekundy());
    respawn_jelly::totalny_restart_levelky = true;
    score = 0;
    score_respawn = 0;
    stars = 0;
    fade_cover_to_black([this] { aktivuj_tuto_scenu(); });
}

void _game::fade_cover_to_black(std::function<void()> done) {
    if (!zakrytie) {
        done();
        return;
    }
    engine::SceneObject& cover = zakrytie->object();
    engine::tween::cancel(cover);
    set_alpha_now(zakrytie.get(), 0);
    cover_catches_taps(cover, true);
    cover.set_active(true);
    engine::tween::alpha(cover, 1, 0.5).on_complete(std::move(done));
}

void _game::options_menu_prid() {
    spusti_hru();
    set_active(zakrytie, false);
    options_menu_prislo = true;
    set_active(options_menu, true);
    set_alpha_now(options_poz.get(), 0);
    set_alpha_now(options_poz.get(), 0.5f);
    if (options_menu) options_menu->set_anchored_position({0, options_menu->anchored_position().y});
    // Attached to the panel, so that closing it within 0.1 s also calls off the pause.
    engine::tween::call(options_menu ? options_menu->object() : object(), 0.1, [this] {
        if (options_menu_prislo) zastav_hru();
    });
}

void _game::options_menu_odid() {
    options_menu_prislo = false;
    if (options_menu) {
        options_menu->set_anchored_position({-1600, options_menu->anchored_position().y});
        options_menu->object().set_active(false);
    }
    spusti_hru();
    if (auto* cursor = object().get_component<set_cursor>()) cursor->restore_pointer();
}

void _game::nacitaj_scenu_medzi(const std::string& scena_po_medziscene) {
    spusti_hru();
    _menu::scena_po_medziscene = scena_po_medziscene;
    fade_cover_to_black([] {
        try {
            engine::Engine::current().scenes().load("_scene_medzi");
        } catch (const engine::LoadError& e) {
            engine::log::error(e.what());
        }
    });
}

void _game::nacitaj_tuto_scenu() {
    start_routine(nacitaj_tuto_scenu_ie());
}

engine::Routine _game::nacitaj_tuto_scenu_ie() {
    engine::log::warning("zacinam asynchronne nacitanie " + scene().name());
    auto load = engine::Engine::current().scenes().load_async(this_level(scene()), false);
    _menu::ao3 = load;
    // A plain pointer: the frame's own `load` keeps it alive while the routine waits.
    engine::AsyncLoad* waiting = load.get();
    co_await engine::until([waiting] { return waiting->is_done(); });
}

void _game::aktivuj_tuto_scenu() {
    engine::tween::cancel_all();
    const auto& held = _menu::ao3;
    if (held && !held->is_done() && !held->failed()) {
        held->set_allow_activation(true);
        return;
    }
    // No copy held yet (or it could not be built): read the level again instead.
    engine::log::warning("no held copy of " + scene().name() + ", loading it now");
    try {
        engine::Engine::current().scenes().load(this_level(scene()));
    } catch (const engine::LoadError& e) {
        engine::log::error(e.what());
    }
}

void _game::zastav_hru() {
    engine::Engine::current().set_time_scale(0);
    engine::AudioDevice::current().set_master_volume(0);
}

void _game::spusti_hru() {
    engine::Engine::current().set_time_scale(original_timescale);
    engine::AudioDevice::current().set_master_volume(1);
}

void _game::exituj() {
    engine::log::info("exitujem");
    engine::ApplicationServices::global().quit();
}

namespace {

Theme level_theme(PlaySound* own_player) {
    if (_menu::hrana_levelka != 0) return {_menu::ps_melodia.get(), _menu::hrana_levelka};
    return {own_player, _moje::levelka_podla_sceny()};
}

const char* theme_channel(int level) {
    switch (level % 3) {
        case 1:
            return "melodia2";
        case 2:
            return "melodia3";
        default:
            return "melodia4";
    }
}

}  // namespace

void _game::zahraj_melodiu_game() {
    const Theme theme = level_theme(ps.get());
    if (!theme.player) {
        engine::log::warning("no music player for the level theme");
        return;
    }
    const char* channel = theme_channel(theme.level);
    if (!theme.player->is_playing(channel)) theme.player->zahraj(channel);
}

void _game::fade_melodia_game() {
    const Theme theme = level_theme(ps.get());
    if (!theme.player) return;
    for (const char* channel : {"melodia2", "melodia3", "melodia4"})
        if (theme.player->is_playing(channel)) theme.player->fade_out(channel);
}

}  // namespace game
