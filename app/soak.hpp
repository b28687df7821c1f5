#pragma once
// A developer mode (--soak SEED) for scripts/soak: a seeded random player. In a level it rolls, jumps,
// inflates, presses down, flips gravity, pauses, restarts, now and then dies or reaches the goal,
// restarts from the beginning through the options panel and leaves to the menu through it; in the
// menu it goes back to the map and into the same level. Every half second it checks that no
// transform or body holds a NaN or an infinite value, and every second it samples the memory in use,
// so the run can tell whether memory grows once the first minutes are over.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/input/key.hpp"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

class Soak {
  public:
    explicit Soak(std::uint64_t seed);

    // Queues this frame's input and runs any menu step that is due; call before the frame.
    void before_frame(engine::Engine& engine);
    // False, after printing where, when a value in the scene is not finite.
    bool after_frame(engine::Engine& engine);
    // Prints the memory peaks per minute; false when the last three whole minutes peak higher than
    // the three after the first (runs under seven minutes only print).
    bool finish() const;

  private:
    struct HeldKey {
        engine::Key key;
        int release_frame;
    };
    void play_level(engine::Engine& engine);
    void drive_menu(engine::Engine& engine);
    void press(engine::Engine& engine, engine::Key key, bool down);
    int between(int low, int high);
    bool chance(double per_frame);

    std::mt19937_64 random_;
    int frame_ = 0;
    // The level the run started in (0: none, the menu trips are left out).
    int home_level_ = 0;
    const engine::Scene* scene_ = nullptr;  // the scene of the last frame, to notice a new one
    double since_load_ = 0;                 // and its time since it was loaded
    int scene_frame_ = 0;                   // frames since it became the active scene
    int next_input_frame_ = 0;
    std::vector<HeldKey> held_;
    // A button of the options panel to press once the panel has been open a moment.
    enum class PanelButton { none, total_restart, menu };
    PanelButton panel_button_ = PanelButton::none;
    int panel_button_frame_ = 0;
    int menu_map_frame_ = 0;   // when the menu opens the map
    int menu_play_frame_ = 0;  // when the map starts the level
    int level_starts_ = 0, deaths_ = 0, goals_ = 0, total_restarts_ = 0, menu_trips_ = 0;
    std::vector<double> peaks_;  // memory peak in MB, per simulated minute
};

}  // namespace app
