#pragma once
// The player's test world (input without devices, physics, tweens, silent audio, the real data
// folder) with a temporary user folder for saved progress, and helpers to open a level scene, tap
// keys and wait for the level's held copy.
#include <filesystem>
#include <string>

#include "engine/input/key.hpp"
#include "game/level/_game.hpp"
#include "game/menu/temp_user_folder.hpp"
#include "game/player/player_world.hpp"

namespace test_support {

class LevelWorld : public PlayerWorld {
  protected:
    void TearDown() override;

    // Loads the scene now, as the game's first scene would be.
    void open(const std::string& scene_name);
    // Opens the player-less level scene of flow_scene.hpp, written to a folder of this test's own.
    void open_flow_scene();
    game::_game& level();
    // A press and release within one frame: the key reads as pressed in that frame.
    void tap(engine::Key key);
    // Frames until the active scene is no longer `scene`, at most `limit` seconds; true when it changed.
    bool wait_for_swap(const engine::Scene* scene, double limit);

    // The level's held copy is read on a worker thread: waits (real time, no frames) until it is built.
    static bool copy_prepared();

    TempUserFolder user_folder_;
    std::filesystem::path scene_folder_;
};

}  // namespace test_support
