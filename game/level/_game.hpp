#pragma once
// The level controller on the main camera of every level scene, and the class-wide level state that
// the player, the pickups, the respawn logic and the results screens share. The class-wide fields
// live for the whole run and survive scene loads; once either result flag is set, the player's input,
// movement, goal and death handling stop reacting until the next level start.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace game {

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
};

}  // namespace game
