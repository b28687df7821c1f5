/*
 * Keeps a list of zone entries in the order they were made and derives move_controller's shared
 * flags from it. Entering, leaving, dropping absent zones and resetting all change the list first
 * and then rewrite the flags from what is left. Code that changes the list must therefore call
 * write_flags afterwards.
 */
#include "game/player/player_zones.hpp"

#include <algorithm>

#include "engine/core/behaviour.hpp"
#include "game/player/move_controller.hpp"

namespace game {

std::vector<player_zones::Entry> player_zones::entries;

void player_zones::enter(ZoneKind kind, engine::Behaviour& zone, bool forced, float angle) {
    entries.push_back({kind, &zone, forced, angle});
    write_flags();
}

void player_zones::leave(ZoneKind kind, engine::Behaviour& zone) {
    // Searches from the back, so a zone entered twice loses its newer entry and keeps the older
    // one.
    auto latest = std::find_if(entries.rbegin(), entries.rend(),
                               [&](const Entry& e) { return e.kind == kind && e.zone.get() == &zone; });
    // base() points one past the element a reverse iterator refers to, hence the step first: for a
    // match at index 2, next moves to index 1 and its base is index 2.
    if (latest != entries.rend()) entries.erase(std::next(latest).base());
    write_flags();
}

int player_zones::count(ZoneKind kind) {
    return int(
        std::count_if(entries.begin(), entries.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

void player_zones::let_go_of_absent_zones() {
    const auto absent = [](const Entry& e) { return !e.zone || !e.zone->is_active_and_enabled(); };
    if (std::erase_if(entries, absent) > 0) write_flags();
}

void player_zones::reset() {
    entries.clear();
    move_controller::neklopic_vynutene_klopenie = false;
    move_controller::neklopic_uhol_klopenia = 0;
    write_flags();
}

void player_zones::write_flags() {
    move_controller::vo_vode = count(ZoneKind::water) > 0;
    move_controller::nafuknutie_zakazane_vytahom = count(ZoneKind::inflation_ban) > 0;
    auto no_tilt = std::find_if(entries.rbegin(), entries.rend(),
                                [](const Entry& e) { return e.kind == ZoneKind::no_tilt; });
    move_controller::dotyk_neklopica = no_tilt != entries.rend();
    // With no such zone left, the forced setting and angle keep their last values; reset clears
    // them itself for that reason.
    if (no_tilt == entries.rend()) return;
    move_controller::neklopic_vynutene_klopenie = no_tilt->forced;
    move_controller::neklopic_uhol_klopenia = no_tilt->angle;
}

}  // namespace game
