// The menu's opening, its frame step, the main menu's entrances, the options, how-to and debug panels.
#include <string>

#include "engine/audio/audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/services/application_services.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_moje.hpp"
#include "game/level/screen_cover.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu_character/funny_tween.hpp"
#include "game/player/move_controller.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

namespace tw = engine::tween;
using engine::Ease;

namespace {

// The setting is on while this key exists, whatever its value, so switching it off means deleting
// the key.
constexpr const char* kFpsKey = "ukaz_fps";

const char* bool_text(bool value) {
    return value ? "True" : "False";
}

// Reaches the alpha targets on the object itself only; its children keep their opacity.
void set_alpha(engine::SceneObject& object, float alpha) {
    for (auto* target : object.get_components<engine::AlphaTarget>()) target->set_alpha(alpha);
}

// Where one of the main menu's elements flies in (anchored y, delay in steps of `pauza`) and out.
struct Entrance {
    // A pointer to a member rather than a reference, so that the table can be a constant and each
    // use picks the element from the current menu with this->*element.
    engine::Ref<engine::RectTransform> _menu::*element;
    float in_y;
    float delay_steps;
    float out_y;
};

}  // namespace

// Each string is the name under which a member is registered. It is separate from the C++ name, so
// renaming a member here leaves the registered name unchanged unless the string is edited too.
engine::TypeInfo _menu::describe_screens() {
    return engine::describe<_menu>("_menu")
        .field("pauza", &_menu::pauza)
        .field("fullscreen", &_menu::fullscreen)
        .field("cheat_clicked", &_menu::cheat_clicked)
        .field("options_menu_prislo", &_menu::options_menu_prislo)
        .field("levelky_ukazane", &_menu::levelky_ukazane)
        .field("ciel", &_menu::ciel)
        .field("akt", &_menu::akt)
        .field("v_pohybe", &_menu::v_pohybe)
        .field("mapa_min_y", &_menu::mapa_min_y)
        .field("mapa_max_y", &_menu::mapa_max_y)
        .field("mapa_min_x", &_menu::mapa_min_x)
        .field("mapa_max_x", &_menu::mapa_max_x)
        .field("okraj_dole", &_menu::okraj_dole)
        .operation("menu_prid", &_menu::menu_prid)
        .operation("menu_prid_potichu", &_menu::menu_prid_potichu)
        .operation("menu_odid", &_menu::menu_odid)
        .operation("options_menu_prid", &_menu::options_menu_prid)
        .operation("options_menu_odid", &_menu::options_menu_odid)
        .operation("how_menu_prid", &_menu::how_menu_prid)
        .operation("how_menu_odid", &_menu::how_menu_odid)
        .operation("play_btn_click", &_menu::play_btn_click)
        .operation("back_btn_click", &_menu::back_btn_click)
        .operation("rachot", &_menu::rachot)
        .operation("rachot2", &_menu::rachot2)
        .operation("cheat_click", &_menu::cheat_click)
        .operation("cheat_menu_prid", &_menu::cheat_menu_prid)
        .operation("cheat_menu_odid", &_menu::cheat_menu_odid)
        .operation("nastav_fps_btn", &_menu::nastav_fps_btn)
        .operation("nastav_logicko_btn", &_menu::nastav_logicko_btn)
        .operation("ukaz_fps_click", &_menu::ukaz_fps_click)
        .operation("ukaz_logicko_click", &_menu::ukaz_logicko_click)
        .operation("unlock_all_levels", &_menu::unlock_all_levels)
        .operation("muteMusic", &_menu::muteMusic)
        .operation("unMuteMusic", &_menu::unMuteMusic)
        .operation("exituj", &_menu::exituj)
        .operation("levelky_prid", &_menu::levelky_prid)
        .operation("levelky_odid", &_menu::levelky_odid)
        .operation("nastav_levelky", &_menu::nastav_levelky)
        .operation("nastav_raycast", &_menu::nastav_raycast)
        .operation("lev_btn_click", &_menu::lev_btn_click)
        .operation("chod_hore", &_menu::chod_hore)
        .operation("chod_dole", &_menu::chod_dole)
        .operation("faduj_znacku", &_menu::faduj_znacku)
        .operation("play2_btn_click", &_menu::play2_btn_click)
        .operation("spusti_nacitanu_scenu", &_menu::spusti_nacitanu_scenu);
}

void _menu::on_first_active() {
    engine::ApplicationServices::global().set_target_frame_rate(60);
    hra_ulozena = false;
    engine::SceneNeeds needs(*this);
    // Has to come first, since the cover and the list of level items below are taken from what it
    // finds.
    find_parts(needs);

    if (zakrytie) {
        auto& cover = zakrytie->object();
        cover.set_active(true);
        // The cover fades for about two seconds, and during that time taps should reach the menu
        // underneath. spusti_nacitanu_scenu turns the catching on again when leaving.
        cover_catches_taps(cover, false);
        set_alpha(cover, 1);
        tw::alpha(cover, 0, 2).delay(0.2).on_complete([this] {
            if (zakrytie) zakrytie->object().set_active(false);
        });
    }
    // The opening is only scheduled here, so zozbieraj_levelky on the next line runs before it.
    // That order matters: nastav_levelky later deactivates locked items, and the collecting skips
    // inactive ones.
    tw::call(object(), 0.2, [this] { otvorenie(); });
    zozbieraj_levelky();
    // The next level starts from its first checkpoint.
    move_controller::poloha_max_x = -99999;
}

// Fills the references by name and also serves a mere check of the scene, when needs.checking() is
// true. Parents are looked up before their children, because each child search starts from a
// reference set earlier.
void _menu::find_parts(engine::SceneNeeds& needs) {
    ps = PlaySound::needed(needs, needs.object("Canvas/gramec"),
                           {"whoosh1", "whoosh2", "puk1", "puk2", "rolling"});
    PlaySound* music = PlaySound::needed(needs, needs.object("gramec_melodia"),
                                         {"melodia1", "melodia2", "melodia3", "melodia4"});
    // Class-wide: the persistent player outlives the checked scene's, so a check leaves it be.
    if (!needs.checking()) ps_melodia = music;
    auto rect = [&needs](const char* name) { return needs.object_with<engine::RectTransform>(name); };
    tit1 = rect("titulok");
    play1 = rect("play_btn");
    mic1 = rect("mic_btn");
    developed = rect("developed");
    play2 = rect("play2_btn");
    back1 = rect("back_btn");
    how1 = rect("how_btn");
    options_menu = rect("options_menu");
    options_poz = rect("options_pozadie");
    how_menu = rect("how_menu");
    how_poz = rect("how_pozadie");
    zakrytie = needs.child_with<engine::RectTransform>(needs.object("Canvas_zakrytie"), "zakrytie");
    // Slot 0 takes "kapsla11" and any other slot takes "kapsla03".
    for (std::size_t i = 0; i < kapsle.size(); ++i)
        kapsle[i] = needs.object_with<engine::RigidBody>(i == 0 ? "kapsla11" : "kapsla03");
    ja_spevak = needs.object("ja_spevak");
    cheat_menu = rect("Canvas/cheat_menu");
    // A missing panel is handed on as null, so the searches for its captions are still made
    // through needs rather than on an absent object.
    engine::SceneObject* cheat = cheat_menu ? &cheat_menu->object() : nullptr;
    fps_caption = needs.child_with<engine::Label>(cheat, "ukaz_fps_btn/textik");
    logicko_caption = needs.child_with<engine::Label>(cheat, "ukaz_logicko_btn/textik");
    levelky = rect("Canvas/levelky");
    engine::SceneObject* map_screen = levelky ? &levelky->object() : nullptr;
    total_score_txt = needs.child_with<engine::Label>(map_screen, "total_score");
    total_stars_txt = needs.child_with<engine::Label>(map_screen, "total_stars");
    level_txt = needs.child_with<engine::Label>(map_screen, "level_txt");
    mapa = needs.child(map_screen, "mapa");
    ja_menu = needs.child(mapa.get(), "ja_menu");
    chodenie_tween = needs.child_with<funny_tween>(ja_menu.get(), "ja_menu_obr");
    // Runs after mapa is set, because the search for the level items starts from it.
    find_map_items(needs);
}

// Builds the list that the map code reads by level minus one. The items must therefore stand in
// level order in the hierarchy, with none left out in between.
void _menu::zozbieraj_levelky() {
    pole_lev_btns.clear();
    if (!levs) return;
    // Hierarchy order, the holder itself left out.
    auto visit = [this](auto& self, engine::SceneObject& node) -> void {
        // An inactive node is skipped together with everything below it.
        if (!node.active_in_hierarchy()) return;
        // Any active node whose name begins with "lev" is taken, at whatever depth. A part inside
        // an item with such a name would be counted as a level and shift the ones after it.
        if (node.name().rfind("lev", 0) == 0 && node.name() != "levs") pole_lev_btns.emplace_back(&node);
        for (auto* child : node.transform().children()) self(self, child->object());
    };
    visit(visit, *levs);
}

// Starts the held load first, then settles where the figure stands, and only then shows the map or
// the main menu, since both showings read these numbers.
void _menu::otvorenie() {
    start_routine(AsynchronousLoad("_scene_medzi"));
    prve_nacitanie();
    // Zero means that no level is remembered yet, and the figure then starts at the newest one.
    // With hrana_levelka 4 and levelka 5 it stands on 4, and the path to 5 can grow from there.
    if (hrana_levelka != 0) {
        akt = ciel = hrana_levelka;
    } else {
        hrana_levelka = levelka;
        akt = ciel = levelka;
    }
    if (ukaz_hned_levelky) {
        levelky_prid();
        if (ps_melodia) ps_melodia->zahraj("melodia1");
    } else {
        menu_prid();
        // The music waits two steps of pauza, half a step after the last element has begun to fly
        // in. Nothing is captured because ps_melodia belongs to the class.
        tw::call(object(), pauza * 2, [] {
            if (ps_melodia) ps_melodia->zahraj("melodia1");
        });
    }
}

// Each frame handles the keys, then scrolls, then starts a walk if one is due. Walking needs no
// separate queue: any difference between akt and ciel is worked off one path at a time.
void _menu::on_frame() {
    const auto& input = engine::input();
    if (input.key_pressed(engine::Key::escape) || input.key_pressed(engine::Key::p)) {
        if (options_menu_prislo)
            options_menu_odid();
        else
            options_menu_prid();
    }
    if (levelky_ukazane) posun_mapu();
    // Both directions wait for the current walk to end, because akt is corrected only on arrival
    // and a second start would use the old level.
    if (!v_pohybe) {
        if (akt < ciel) chod_hore();
        if (!v_pohybe && ciel < akt) chod_dole();
    }
    // Set after the walk may have started, so the walking animation begins in the same frame.
    if (chodenie_tween) chodenie_tween->on = v_pohybe;
}

// Adds sounds to the silent entrance, timed to the delays in kMenuElements. With pauza 0.4 they
// come at 0.2, 0.4 and 0.6 seconds; the middle one belongs to the microphone button and is left
// out while levelka is 3 or less.
void _menu::menu_prid() {
    menu_prid_potichu();
    auto whoosh_after = [this](float delay) { tw::call(object(), delay, [this] { rachot(); }); };
    whoosh_after(pauza * 0.5f);
    if (levelka > 3) whoosh_after(pauza);
    whoosh_after(pauza * 1.5f);
}

// The "?" button comes back with the rest (it stands at 24 in the scene and the way out takes it
// away too), and every move is remembered, so that a way out calls off moves in that have not yet
// begun and the menu never arrives late over the map.
constexpr Entrance kMenuElements[] = {{&_menu::play1, 67, 0.5f, -300},
                                      {&_menu::mic1, 67, 1, -300},
                                      {&_menu::tit1, -121, 1.5f, 400},
                                      {&_menu::developed, 2.6f, 1.5f, -250},
                                      {&_menu::how1, 24, 0.5f, -300}};

void _menu::menu_prid_potichu() {
    // Refuses while the map is shown or about to be, so callers such as how_menu_odid needn't test
    // for it themselves.
    if (levelky_ukazane || mapa_na_ceste) return;
    for (const auto& capsule : kapsle)
        if (capsule) capsule->set_velocity({0.5f, 0});
    zastav_pohyby_menu();
    for (const auto& e : kMenuElements) {
        const auto& element = this->*e.element;
        // The microphone button joins from levelka 4 on. This limit must match the one in
        // menu_prid, or a sound would play without a movement.
        if (!element || (e.element == &_menu::mic1 && levelka <= 3)) continue;
        // With pauza 0.4 the title waits 1.5 steps, which is 0.6 seconds, and then moves for 0.4
        // seconds.
        pohyby_menu.push_back(tw::move_anchored_y(element->object(), e.in_y, pauza)
                                  .delay(pauza * e.delay_steps)
                                  .ease(Ease::in_quad));
    }
}

// Cancels the entrances first, including those still waiting out their delay. The microphone
// button is sent out as well, whether or not it came in.
void _menu::menu_odid() {
    zastav_pohyby_menu();
    for (const auto& e : kMenuElements)
        if (const auto& element = this->*e.element)
            pohyby_menu.push_back(tw::move_anchored_y(element->object(), e.out_y, 0.2).ease(Ease::in_quad));
}

// Cancels by remembered id and not by object, so other tweens on the same elements go on. The list
// is emptied because the ids have served their purpose.
void _menu::zastav_pohyby_menu() {
    for (engine::TweenId id : pohyby_menu) tw::cancel(id);
    pohyby_menu.clear();
}

namespace {

// A panel slides in over a dimming background that darkens a moment later.
void panel_in(engine::RectTransform* panel, engine::RectTransform* background) {
    if (background) {
        // Stops a dimming left from an earlier opening before the background is reset to clear.
        // The new one waits 0.25 seconds, the same time the panel takes to slide in, and ends at
        // half opacity.
        tw::cancel(background->object());
        set_alpha(background->object(), 0);
        tw::alpha(background->object(), 0.5f, 0.25).delay(0.25);
    }
    if (panel) tw::move_anchored_x(panel->object(), 0, 0.25);
}

void panel_out(engine::RectTransform* panel, engine::RectTransform* background, float out_x) {
    if (background) {
        // A panel closed quickly may still have its dimming waiting out the delay. Without the
        // cancel the background would darken after the panel had gone.
        tw::cancel(background->object());
        set_alpha(background->object(), 0);
    }
    if (panel) tw::move_anchored_x(panel->object(), out_x, 0.25).ease(Ease::in_quad);
}

}  // namespace

void _menu::options_menu_prid() {
    engine::log::info("options_menu_prid");
    menu_odid();
    // on_frame reads this flag to decide whether the escape and P keys open or close the options.
    options_menu_prislo = true;
    panel_in(options_menu.get(), options_poz.get());
}

void _menu::options_menu_odid() {
    // The options can also be opened over the map, and closing them there must leave the main menu
    // away.
    if (!levelky_ukazane) menu_prid_potichu();
    options_menu_prislo = false;
    panel_out(options_menu.get(), options_poz.get(), -1600);
}

void _menu::how_menu_prid() {
    menu_odid();
    panel_in(how_menu.get(), how_poz.get());
}

void _menu::how_menu_odid() {
    menu_prid_potichu();
    panel_out(how_menu.get(), how_poz.get(), -3200);
}

void _menu::play_btn_click() {
    // Comes before the flag and the delay, so the elements leave at once. Their way out takes 0.2
    // seconds and the map is called after 0.3, when they are gone.
    menu_odid();
    // The map is on its way: a panel closed before it arrives must not bring the menu back.
    mapa_na_ceste = true;
    tw::call(object(), 0.3, [this] {
        // levelky_prid sets levelky_ukazane as its first step, so the refusal in menu_prid_potichu
        // passes from one flag to the other without a gap.
        mapa_na_ceste = false;
        levelky_prid();
    });
}

void _menu::back_btn_click() {
    // Must come before menu_prid, which moves nothing in while levelky_ukazane is still true.
    levelky_odid();
    menu_prid();
}

void _menu::rachot() {
    if (ps) ps->zahraj_shot("whoosh1");
}

void _menu::rachot2() {
    if (ps) ps->zahraj_shot("whoosh2");
}

void _menu::cheat_click() {
    // The fifth click opens the panel: the count reaches 5, exceeds 4 and goes back to zero. There
    // is no time limit, so clicks far apart add up too.
    if (++cheat_clicked > 4) {
        cheat_clicked = 0;
        cheat_menu_prid();
    }
}

void _menu::cheat_menu_prid() {
    if (cheat_menu) tw::move_anchored_x(cheat_menu->object(), 0, 0.25);
    // The captions are rewritten at each opening, so they show the current state even if it was
    // changed elsewhere.
    nastav_fps_btn();
    nastav_logicko_btn();
}

void _menu::cheat_menu_odid() {
    // Parked as far as the how-to panel: its dim would show at the left edge of a 21:9 screen at -1600.
    if (cheat_menu) tw::move_anchored_x(cheat_menu->object(), -3200, 0.25).ease(Ease::in_quad);
}

namespace {

void set_caption(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace

void _menu::nastav_fps_btn() {
    // Asks only whether the key exists. The caption then reads has_key("ukaz_fps") with = True or
    // = False on a second line.
    const bool on = engine::SettingsStore::global().has_key(kFpsKey);
    std::string caption = "has_key(\"";
    caption.append(kFpsKey).append("\")\n= ").append(bool_text(on));
    set_caption(fps_caption, caption);
}

void _menu::nastav_logicko_btn() {
    std::string caption = "ukaz_logicko \n= ";
    caption.append(bool_text(_moje::ukaz_logicko));
    set_caption(logicko_caption, caption);
}

void _menu::ukaz_fps_click() {
    auto& store = engine::SettingsStore::global();
    if (store.has_key(kFpsKey))
        store.delete_key(kFpsKey);
    else
        store.set_int(kFpsKey, 1);
    // Saved at once, so the choice doesn't depend on a later save; the caption is then read back
    // from the store.
    store.save();
    nastav_fps_btn();
}

void _menu::ukaz_logicko_click() {
    if (_moje::ukaz_logicko) {
        // The log window keeps itself alive across scenes; closing it destroys its object.
        for (const auto& candidate : scene().objects())
            for (const auto& component : candidate->components())
                if (component->type().name == "log_skript" && !candidate->destroying())
                    scene().destroy(*candidate);
        _moje::ukaz_logicko = false;
    } else {
        _moje::ukaz_logicko = true;
        _moje::log(">>>", true);
    }
    nastav_logicko_btn();
}

void _menu::unlock_all_levels() {
    levelka = kLevels;
    engine::log::info("levelka = 20;");
    // The unlocked number is saved before the active scene is loaded again, and the reload then
    // builds the map afresh from the start.
    uloz_hru();
    engine::Engine::current().scenes().load(engine::Engine::current().scenes().active_name());
}

// Goes further than the music: the master volume covers the other sounds too, and a time scale of
// zero halts whatever runs on scaled time.
void _menu::muteMusic() {
    engine::log::info("Muting music");
    engine::AudioDevice::current().set_master_volume(0);
    engine::Engine::current().set_time_scale(0);
}

// Puts both values back to 1, not to what they were before muting, so any other volume or time
// scale is lost.
void _menu::unMuteMusic() {
    engine::log::info("Unmuting music");
    engine::AudioDevice::current().set_master_volume(1);
    engine::Engine::current().set_time_scale(1);
}

void _menu::exituj() {
    engine::log::info("exitujem");
    engine::ApplicationServices::global().quit();
}

}  // namespace game
