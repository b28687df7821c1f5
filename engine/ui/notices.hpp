#pragma once
// Short messages for the player, drawn in a box at the top of the screen over every scene for a few
// seconds of real time (a paused game still shows them): that progress is kept by another copy of
// the game, that a level did not load. The caller logs the line too; showing the same text again
// only restarts its time. Main thread only; NoticeSystem counts down and draws, after the UiSystem.
#include <string>
#include <vector>

#include "engine/core/system.hpp"

namespace engine {

struct Notice {
    std::string text;
    double seconds_left = 0;
};

namespace notices {
inline constexpr double kDefaultSeconds = 8;
void show(std::string text, double seconds = kDefaultSeconds);
const std::vector<Notice>& current();
// Class-wide state reset: no notice is shown.
void clear();
}  // namespace notices

class NoticeSystem : public System {
  public:
    void advance(Engine& engine) override;
    void render(Scene& scene) override;
};

}  // namespace engine
