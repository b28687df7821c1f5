/*
 * Narrows the push zone's force to one vertical input and ties an inflation ban to its contact
 * count.
 */
#include "game/movers/vytah_skript.hpp"

#include "engine/core/type_builder.hpp"
#include "game/player/move_controller.hpp"
#include "game/player/player_zones.hpp"

namespace game {

engine::TypeInfo vytah_skript::describe() {
    using V = vytah_skript;
    return engine::describe<V>("vytah_skript")
        .field("sila", &V::sila)
        .field("reaguj_na_move_y", &V::reaguj_na_move_y)
        .field("nenafukuj", &V::nenafukuj)
        .field("pocet_dotykov", &V::pocet_dotykov)
        .operation("vyhodnot", &V::vyhodnot);
}

bool vytah_skript::pushes() const {
    // The match is exact, so an input of 0.5 pushes for no setting.
    return move_controller::move_y == float(reaguj_na_move_y);
}

void vytah_skript::vyhodnot() {
    const bool bans = pocet_dotykov > 0 && nenafukuj;
    // The count may run 1, 2, 1, 0 with several colliders; acting only on a change of the ban
    // keeps each enter paired with one leave.
    if (bans == holds_ban) return;
    holds_ban = bans;
    if (bans)
        player_zones::enter(ZoneKind::inflation_ban, *this);
    else
        player_zones::leave(ZoneKind::inflation_ban, *this);
}

}  // namespace game
