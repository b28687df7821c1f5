#include "game/level/_game.hpp"

#include "engine/core/log.hpp"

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
        .class_field("original_timescale", &original_timescale)
        .class_field("well_done_vybehlo", &well_done_vybehlo)
        .class_field("failed_vybehlo", &failed_vybehlo)
        .class_field("cas_hry", &cas_hry)
        .class_field("score", &score)
        .class_field("score_respawn", &score_respawn)
        .class_field("stars", &stars)
        .reset_class_state(&_game::reset_class_state);
}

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
    well_done_vybehlo = true;
}

void _game::failed_prid() {
    if (well_done_vybehlo || failed_vybehlo) return;
    engine::log::info("failed_prid()");
    failed_vybehlo = true;
}

}  // namespace game
