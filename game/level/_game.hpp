#pragma once
// The level controller on the main camera of every level scene, and the class-wide level state that
// the player, the pickups, the respawn logic and the results screens share. The class-wide fields
// live for the whole run and survive scene loads; once either result flag is set, the player's input,
// movement, goal and death handling stop reacting until the next level start.
#include <functional>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class Label;
class ParticleSystem;
class RectTransform;
class SceneNeeds;
}  // namespace engine

namespace game {

class PlaySound;

class _game : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    // The time scale restored whenever the game runs; never changed.
    static float original_timescale;
    // The success screen has come up in this level attempt.
    static bool well_done_vybehlo;
    // The failure screen has come up in this level attempt.
    static bool failed_vybehlo;
    // UTC time of day (seconds) at the last restart request; 0 until the first one.
    static float cas_hry;
    // Coins collected in the current attempt at the current level.
    static int score;
    // The score banked at the last checkpoint.
    static int score_respawn;
    // Stars collected in the current level (0 or 1).
    static int stars;

    // The level is won: marks the attempt complete (at most once per attempt, and never after a
    // failure). The results screen with its show and the saving of progress are run by the level flow.
    void well_done_prid();
    // The player has died: marks the attempt failed (at most once, and never after the level was won).
    // The failure screen and the score set back to the banked one are run by the level flow.
    void failed_prid();

    // The level's sounds, cover, panels, heads-up texts and results screens, found at level start.
    void find_parts(engine::SceneNeeds& needs);

    // --- level flow (_game_flow.cpp): the scene's own pieces, found at level start ---
    // Interface sounds on "Canvas/gramec".
    engine::Ref<PlaySound> ps;
    // The full-screen black cover "Canvas_zakrytie/zakrytie" that every fade drives.
    engine::Ref<engine::RectTransform> zakrytie;
    // The options (pause) panel and its dimming background.
    engine::Ref<engine::RectTransform> options_menu;
    engine::Ref<engine::RectTransform> options_poz;
    // The results screens "Canvas/failed" and "Canvas/well_done".
    engine::Ref<engine::RectTransform> failed;
    engine::Ref<engine::RectTransform> well_done;
    // Heads-up texts "Canvas/level_txt", "Canvas/score_txt", "Canvas/stars_txt".
    engine::Ref<engine::Label> level_txt;
    engine::Ref<engine::Label> score_txt;
    engine::Ref<engine::Label> stars_txt;
    bool options_menu_prislo = false;
    // The restart timing has been reported in this scene.
    bool cas_hry2_ukazany = false;

    // Rewrites the three heads-up texts from the level state.
    void aktualizuj_texty();
    void continue_btn_click();
    // Fades the level music, runs the game and leaves through the intermediate scene for the menu.
    void menu_btn_click();
    // Restart from the last checkpoint: a fade to black, then the held copy of the level takes over.
    void restart_btn_click();
    // As the restart, with the score, the banked score and the star cleared and the player sent back
    // to the level's beginning.
    void total_restart_btn_click();
    // Shows the options panel and pauses 0.1 s later.
    void options_menu_prid();
    void options_menu_odid();
    // Fades to black and opens "_scene_medzi", which then loads scena_po_medziscene.
    void nacitaj_scenu_medzi(const std::string& scena_po_medziscene);
    // Begins the background load of a fresh copy of this level with its activation held.
    void nacitaj_tuto_scenu();
    engine::Routine nacitaj_tuto_scenu_ie();
    // Cancels every running tween and releases the held copy (a plain load of this level when no
    // copy is held yet).
    void aktivuj_tuto_scenu();
    // Time scale 0 and listener volume 0; spusti_hru restores original_timescale and volume 1.
    void zastav_hru();
    void spusti_hru();
    void exituj();
    // The level theme: on the persistent music player when the level was chosen from the map,
    // otherwise on the level's own "Canvas/gramec".
    void zahraj_melodiu_game();
    void fade_melodia_game();

    // on_first_active: level start. on_frame: the keys Space, Escape, P and R.
    // Seeds the scenery's picture counters for this level before any holder starts.
    void on_create() override;
    void on_first_active() override;
    void on_frame() override;

    // --- results screens (_game_results.cpp) ---
    engine::Ref<engine::RectTransform> continue_btn;
    engine::Ref<engine::RectTransform> restart_btn;
    engine::Ref<engine::RectTransform> buttons;
    engine::Ref<engine::RectTransform> hviezda_obr;
    float hviezda_y_default = 0;
    engine::Ref<engine::Label> score_anim_txt;
    int score_anim = 0;
    engine::Ref<engine::ParticleSystem> particles_hviezdy;
    // The success screen's own confetti, drawn in front of its panel from where the blob bursts.
    engine::Ref<engine::ParticleSystem> konfety_ui;
    // The failure screen's button row.
    engine::Ref<engine::RectTransform> failed_buttons;
    float trvanie_padu_hviezdy = 0.4f;
    engine::Ref<engine::SceneObject> centrum;

    // Called once the success flag is set: the progress update (levels chosen from the map), then
    // the counting, the celebration, the star fall and the buttons.
    void well_done_show();
    // Called once the failure flag is set: the failure screen with the score set back to the banked one.
    void failed_show();

  private:
    void find_results_parts(engine::SceneNeeds& needs);
    void fade_cover_to_black(std::function<void()> done);
    void save_level_result();
    void celebrate();
    void throw_confetti_over_panel(const engine::SceneObject* burst_point);
    void drop_star();
    void pop_buttons();

    // The score the heads-up text shows, so a rise can be seen.
    int shown_score_ = 0;
};

}  // namespace game
