/*
 * Holds the level state shared by the whole class, registers it together with the controller's
 * operations, and lets an attempt end in one result only. well_done_prid and failed_prid test both
 * flags, set their own and hand over to the matching show method, so whichever comes first shuts
 * out the other until the flags are cleared, as on_first_active does at level start.
 */
#include "game/level/_game.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_builder.hpp"

namespace game {

float _game::original_timescale = 1;
bool _game::well_done_vybehlo = false;
bool _game::failed_vybehlo = false;
float _game::cas_hry = 0;
int _game::score = 0;
int _game::score_respawn = 0;
int _game::stars = 0;

engine::TypeInfo _game::describe() {
    return engine::describe<_game>("_game")
        .operation("well_done_prid", &_game::well_done_prid)
        .operation("failed_prid", &_game::failed_prid)
        .operation("aktualizuj_texty", &_game::aktualizuj_texty)
        .operation("continue_btn_click", &_game::continue_btn_click)
        .operation("menu_btn_click", &_game::menu_btn_click)
        .operation("restart_btn_click", &_game::restart_btn_click)
        .operation("total_restart_btn_click", &_game::total_restart_btn_click)
        .operation("options_menu_prid", &_game::options_menu_prid)
        .operation("options_menu_odid", &_game::options_menu_odid)
        .operation("zastav_hru", &_game::zastav_hru)
        .operation("spusti_hru", &_game::spusti_hru)
        .operation("exituj", &_game::exituj)
        .field("trvanie_padu_hviezdy", &_game::trvanie_padu_hviezdy)
        .class_field("original_timescale", &original_timescale)
        .class_field("well_done_vybehlo", &well_done_vybehlo)
        .class_field("failed_vybehlo", &failed_vybehlo)
        .class_field("cas_hry", &cas_hry)
        .class_field("score", &score)
        .class_field("score_respawn", &score_respawn)
        .class_field("stars", &stars)
        .reset_class_state(&_game::reset_class_state);
}

// Keep these values equal to the initialisers above, so that a reset leaves the class as it was at
// program start.
void _game::reset_class_state() {
    original_timescale = 1;
    well_done_vybehlo = false;
    failed_vybehlo = false;
    cas_hry = 0;
    score = 0;
    score_respawn = 0;
    stars = 0;
}

void _game::well_done_prid() {
    if (well_done_vybehlo || failed_vybehlo) return;
    // Set before the show runs, so a further call made meanwhile returns at the test above.
    well_done_vybehlo = true;
    well_done_show();
}

void _game::failed_prid() {
    if (well_done_vybehlo || failed_vybehlo) return;
    engine::log::info("failed_prid()");
    failed_vybehlo = true;
    failed_show();
}

}  // namespace game
