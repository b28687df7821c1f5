#pragma once
// The zones the player's central point is inside, by kind, behind the shared flags of move_controller
// that zones set: vo_vode (water), nafuknutie_zakazane_vytahom (an elevator that bans inflation), and
// dotyk_neklopica with neklopic_vynutene_klopenie and neklopic_uhol_klopenia (a no-tilt zone).
//
// A zone calls enter when the central point's collider enters its trigger and leave when it leaves.
// A flag holds while any zone of its kind still holds the player, so leaving one of two overlapping
// zones keeps it; the no-tilt settings are those of the latest zone entered that still holds it. A
// zone destroyed or switched off while holding the player never hears the exit: it lets go at the
// player's next physics step. A new player starts outside every zone (move_controller::on_create), so
// a death inside an elevator bans nothing in the next attempt.
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {
class Behaviour;
}

namespace game {

enum class ZoneKind { water, inflation_ban, no_tilt };

class player_zones {
  public:
    // forced and angle (degrees): a no-tilt zone's settings; other kinds leave them out.
    static void enter(ZoneKind kind, engine::Behaviour& zone, bool forced = false, float angle = 0);
    // One entry of that zone; nothing when it holds none (as after a new player was created).
    static void leave(ZoneKind kind, engine::Behaviour& zone);
    static int count(ZoneKind kind);
    // Forgets zones that are gone or switched off.
    static void let_go_of_absent_zones();
    // Outside every zone, every flag down.
    static void reset();

  private:
    struct Entry {
        ZoneKind kind;
        engine::Ref<engine::Behaviour> zone;
        bool forced;
        float angle;
    };
    static void write_flags();

    static std::vector<Entry> entries;
};

}  // namespace game
