#pragma once
// A pickup: its object's name says what it is ("coin": one point of score, "hviezda": the level's
// star; a name with both counts as both). When the player comes within `min_vzd` it flies into the
// player, shrinks, trails and puffs, and counts with a click whose pitch climbs by 0.1 while pickups
// follow each other within a second. Coins left of where the player was created are hidden (their
// score was banked at a checkpoint), as is a star already taken in this attempt. A failed level
// freezes every pickup.
//
// The object holds an animator with the state "peniaz02", a trail renderer, the child "particles" and
// the child "gramec" (a PlaySound with the channels "coin" and "puk").
// Callbacks: on_first_active finds the player and the parts; on_frame flies and counts.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class Animator;
class AudioSource;
class SceneNeeds;
class TrailRenderer;
}  // namespace engine

namespace game {

class PlaySound;

class coin : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    // Distance (units) at which the flight starts, and its duration (s).
    float min_vzd = 2;
    float cas = 1;
    bool pritahovanie = false;
    bool koniec = false;
    // Runs from 1 down to 0 during the flight.
    float interpolant = 1;
    engine::Ref<PlaySound> ps;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::SceneObject> cam_hl;
    engine::Ref<engine::SceneObject> ja;
    engine::Ref<engine::SceneObject> particles;
    engine::Ref<engine::AudioSource> puk;
    // Coins only: their spin.
    engine::Ref<engine::Animator> animator;
    // The click pitch of the last pickup, and when (game time) it was counted.
    static float pitch;
    static float cas_puk;

    // What the object's name makes it (a level overview marks them by the same rule).
    bool counts_as_coin() const;
    bool counts_as_star() const;

    // The sounds, trail, puff and (coins) spin on its own object.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;

  private:
    void count();
};

}  // namespace game
