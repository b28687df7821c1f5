#pragma once
// What a level overview marks, found by the game's own rules: checkpoints (objects tagged "Respawn"),
// coins and the star (pickups named "coin" or "hviezda") and the goal (a collider whose object's
// name begins with "ciel"); and how the marks are drawn over the picture, with an x ruler along the
// bottom and a title line, so that a level can be judged and talked about at a glance.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class DrawContext;
class Scene;
}  // namespace engine

namespace app {

struct Mark {
    std::string name;
    engine::Vec2 at;
    float top = -1e30f;  // the top of what the object draws (its labels go above it)
};

struct LevelMarks {
    std::vector<Mark> checkpoints;  // left to right
    std::vector<Mark> coins;
    std::vector<Mark> stars;
    std::vector<Mark> goals;
};

LevelMarks find_marks(const engine::Scene& scene);

// The strip along the top of a picture this wide that holds the title line, in pixels; the camera's
// view reaches over it, above the level, so nothing of the level lies under the title.
int title_band_px(int picture_width);

// Draws the marks, the ruler and the title through the overview camera's context; the GUI must be
// open on the context's painter (labels are GUI boxes).
void draw_marks(engine::DrawContext& context, const LevelMarks& marks, const std::string& title);

}  // namespace app
