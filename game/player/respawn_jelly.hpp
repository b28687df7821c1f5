#pragma once
// Creates the player when a level scene is made, at the checkpoint that suits the furthest x reached
// in this level (the leftmost one on a fresh start), and banks the score whenever the player passes a
// checkpoint right of the one it started at. Checkpoints are objects tagged "Respawn"; they are hidden
// at start, only their positions and rotations matter. A scene without one gets no player.
//
// Callbacks:
//   on_create  respawnuj: runs as the scene is made, before any object's first frame, so every other
//              object already finds the player when it first becomes active.
//   on_frame   score banking near later checkpoints.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
}

namespace game {

class respawn_jelly : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    // The level's checkpoints, sorted by x.
    std::vector<engine::Ref<engine::SceneObject>> respawny;
    engine::Ref<engine::SceneObject> ja_zdroj;
    // Where this scene's player was created.
    engine::Ref<engine::SceneObject> najblizsi_respawn;
    // The last checkpoint (in x order) that is turned about z.
    engine::Ref<engine::SceneObject> najblizsi_respawn_nakloneny;
    // The next creation is the first in this program run.
    inline static bool prvy_respawn = true;
    // A full restart of the level was requested: start from its beginning.
    inline static bool totalny_restart_levelky = false;
    // The current soft body's scene object, refreshed every frame.
    engine::Ref<engine::SceneObject> ja;

    // The checkpoints, and the player template "ja" (a check places one, so the player's own
    // classes are checked with the level).
    void find_parts(engine::SceneNeeds& needs);
    void respawnuj();

    void on_create() override;
    void on_frame() override;
};

}  // namespace game
