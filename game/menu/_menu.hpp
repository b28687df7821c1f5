#pragma once
// The menu controller and, class-wide, the saved progress: highest unlocked level, best star and
// score per level, and the hand-over values between the menu, the intermediate scene and the levels.
// The class-wide fields live for the whole run and survive scene loads.
//
// The stored keys: "levelka" (int), "pole_hviezdy" and "pole_score" (the Base64 array form of
// stored_int_array.hpp). In memory the two arrays always hold kLevels entries and `levelka` lies in
// 1..kLevels, whatever the store held: a short or damaged array is padded with zeros and an
// out-of-range level is brought into range when read, so the map can index them safely.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/tween/tween_desc.hpp"

namespace engine {
class AsyncLoad;
class Label;
class RectTransform;
class RigidBody;
class SceneNeeds;
class SceneObject;
class Terrain;
}  // namespace engine

namespace game {

class PlaySound;
class funny_tween;

class _menu : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    static constexpr int kLevels = 20;

    // The held background load of the current level's fresh copy (set at level start, released by a
    // restart).
    static std::shared_ptr<engine::AsyncLoad> ao3;
    // Progress was saved since the menu last opened.
    static bool hra_ulozena;
    // Open the menu directly on the level map.
    static bool ukaz_hned_levelky;
    // The persistent music player "gramec_melodia".
    static engine::Ref<PlaySound> ps_melodia;
    static bool fullscreen_ukazane;
    // Offsets (dB) added to the stored sound settings for the mixer.
    static float zmena_decibelov_sound_fx;
    static float zmena_decibelov_music;
    // The scene that the intermediate scene loads next.
    static std::string scena_po_medziscene;
    // The level being played, 1..20; 0 when none was chosen from the map in this run.
    static int hrana_levelka;
    // The map is to animate the path to a newly unlocked level.
    static bool ukaz_animaciu_cesty;
    // Highest unlocked level.
    static int levelka;
    // Entry i: star count (0 or 1) and best score of level i + 1.
    static std::vector<int> pole_hviezdy;
    static std::vector<int> pole_score;

    // Writes the three progress keys and saves the store to disk.
    static void uloz_hru();
    // Reads the three progress keys (see the header comment for how damaged values are mended).
    static void nacitaj_hru();
    static int total_score();
    static int total_stars();

    // On a fresh install first saves the in-memory defaults, then reads the progress back.
    void prve_nacitanie();
    // Debug erase: deletes every stored key and leaves through the intermediate scene.
    void delete_ulozisko();

    // ---- The menu screens and the level map (game/menu/_menu_screens.cpp, _menu_map.cpp,
    // _menu_scenes.cpp). Panels move by tweens of their anchored positions; nothing is created or
    // destroyed except the path animation's helpers. Scene objects are looked up by name when the
    // menu first becomes active.
    //
    // Callbacks: on_first_active opens the menu (cover fade, level items, the opening step 0.2 s
    // later: the held load of "_scene_medzi", progress, main menu or map, music). on_frame: Escape or
    // P toggles the options panel; the map scrolls with the figure and the figure walks one path at a
    // time towards `ciel`. Every operation below may be bound to a button in the scene.
    static engine::TypeInfo describe_screens();

    // The menu's animation step, seconds.
    float pauza = 0.24f;
    engine::Ref<PlaySound> ps;
    engine::Ref<engine::RectTransform> tit1;
    engine::Ref<engine::RectTransform> play1;
    engine::Ref<engine::RectTransform> mic1;
    engine::Ref<engine::RectTransform> developed;
    engine::Ref<engine::RectTransform> play2;
    engine::Ref<engine::RectTransform> back1;
    engine::Ref<engine::RectTransform> how1;
    engine::Ref<engine::RectTransform> zakrytie;
    engine::Ref<engine::RectTransform> levelky;
    engine::Ref<engine::SceneObject> mapa;
    engine::Ref<engine::SceneObject> ja_menu;
    engine::Ref<engine::SceneObject> ja_spevak;
    engine::Ref<funny_tween> chodenie_tween;
    engine::Ref<engine::RectTransform> options_menu;
    engine::Ref<engine::RectTransform> options_poz;
    engine::Ref<engine::RectTransform> how_menu;
    engine::Ref<engine::RectTransform> how_poz;
    // Scene setting; nothing reads it.
    engine::Ref<engine::RectTransform> fullscreen;
    engine::Ref<engine::Label> total_score_txt;
    engine::Ref<engine::Label> total_stars_txt;
    engine::Ref<engine::Label> level_txt;
    // The map's level items in level order (active ones under "levelky/mapa/levs").
    std::vector<engine::Ref<engine::SceneObject>> pole_lev_btns;
    // Their holder, and the items "lev001" to "lev020" by level.
    engine::Ref<engine::SceneObject> levs;
    std::array<engine::Ref<engine::SceneObject>, kLevels> lev_items;
    // The two capsules the main menu sets rolling.
    std::array<engine::Ref<engine::RigidBody>, 2> kapsle;
    // The captions of the hidden debug panel's two switches.
    engine::Ref<engine::Label> fps_caption;
    engine::Ref<engine::Label> logicko_caption;
    int cheat_clicked = 0;
    engine::Ref<engine::RectTransform> cheat_menu;
    bool options_menu_prislo = false;
    bool levelky_ukazane = false;
    // Map: the level the figure walks to, and the one where it stands.
    int ciel = 0;
    int akt = 0;
    bool v_pohybe = false;
    // Map scrolling bounds, in the map's own units.
    float mapa_min_y = -100;
    float mapa_max_y = 120;
    float mapa_min_x = -100;
    float mapa_max_x = 120;
    // Canvas units at the bottom of the screen taken by the map's bar (the play button and totals);
    // the figure is kept centred in the view above it.
    float okraj_dole = 0;
    // The held load of the intermediate scene.
    std::shared_ptr<engine::AsyncLoad> ao;
    // One run of the path animation: the source path, its growing copy, the moving point, two
    // helpers for comparing positions in world space, and the marker being shown.
    engine::Ref<engine::Terrain> teren;
    engine::Ref<engine::Terrain> teren2;
    engine::Ref<engine::SceneObject> sef;
    engine::Ref<engine::SceneObject> uko1;
    engine::Ref<engine::SceneObject> uko2;
    engine::Ref<engine::SceneObject> zn;

    // The menu's screens, panels, sounds, the singer, the debug panel and the map with its items.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;

    void menu_prid();
    void menu_prid_potichu();
    void menu_odid();
    void options_menu_prid();
    void options_menu_odid();
    void how_menu_prid();
    void how_menu_odid();
    void play_btn_click();
    void back_btn_click();
    void rachot();
    void rachot2();
    void cheat_click();
    void cheat_menu_prid();
    void cheat_menu_odid();
    void nastav_fps_btn();
    void nastav_logicko_btn();
    void ukaz_fps_click();
    void ukaz_logicko_click();
    void unlock_all_levels();
    void muteMusic();
    void unMuteMusic();
    void exituj();

    void levelky_prid();
    void levelky_odid();
    void nastav_levelky();
    void nastav_raycast();
    void lev_btn_click(engine::SceneObject* go);
    void chod_hore();
    void chod_dole();
    void faduj_znacku();
    void animuj_teren(engine::Terrain& source);
    void play2_btn_click();

    // Holds `scene` loaded in the background, activation held back, in `ao`.
    engine::Routine AsynchronousLoad(std::string scene);
    // Fades to black, then releases `ao` (waiting for it if the load has not begun yet).
    void spusti_nacitanu_scenu();

  private:
    // The main menu's moves in and out that may still be running or waiting for their delay.
    std::vector<engine::TweenId> pohyby_menu;
    // Play was pressed and the map arrives in a moment.
    bool mapa_na_ceste = false;
    void zastav_pohyby_menu();
    void find_map_items(engine::SceneNeeds& needs);
    engine::SceneObject* map_item(int level) const;
    void zozbieraj_levelky();
    void otvorenie();
    void posun_mapu();
    void chod(int item_index, bool hore);
    // A level whose scene does not exist yet: a short notice on the map instead of a broken load.
    void ukaz_coming_soon();
};

}  // namespace game
