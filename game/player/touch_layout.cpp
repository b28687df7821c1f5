/*
 * Works out a single button diameter `d` in pixels, then places two mirrored pairs of centres by
 * it. The diameter and the margin each take the larger of a millimetre size and a share of the
 * screen height. Nothing is stored, so the result depends on the arguments alone.
 */
#include "game/player/touch_layout.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr float kMillimetresPerInch = 25.4f;
constexpr float kSmallestDiameterMm = 12.5f;
constexpr float kDiameterOfHeight = 0.11f;
constexpr float kLargeFactor = 1.3f;
constexpr float kMarginMm = 4;
constexpr float kMarginOfHeight = 0.03f;
constexpr float kGapOfDiameter = 0.35f;
// Must stay below half of 1 + kGapOfDiameter, here 0.675, or the hit circles of a pair would
// overlap.
constexpr float kHitOfDiameter = 0.6f;

}  // namespace

TouchLayout touch_layout(engine::Vec2 screen, float pixels_per_inch, TouchLayoutChoice choice) {
    const float per_mm = pixels_per_inch / kMillimetresPerInch;
    // At 160 pixels per inch and a height of 720, 12.5 mm is 78.7 pixels and the height share is
    // 79.2, so `d` becomes 79.2.
    float d = std::max(kSmallestDiameterMm * per_mm, kDiameterOfHeight * screen.y);
    if (choice.large) d *= kLargeFactor;
    const float margin = std::max(kMarginMm * per_mm, kMarginOfHeight * screen.y);
    const float y = margin + d / 2;
    const float outer = margin + d / 2;
    const float inner = outer + d * (1 + kGapOfDiameter);

    TouchLayout layout;
    layout.diameter = d;
    layout.hit_radius = d * kHitOfDiameter;
    // The move pair's side and the action pair's side.
    const float move_outer = choice.left_handed ? screen.x - outer : outer;
    const float move_inner = choice.left_handed ? screen.x - inner : inner;
    const float act_outer = choice.left_handed ? outer : screen.x - outer;
    const float act_inner = choice.left_handed ? inner : screen.x - inner;
    // Left stays left of right on either side, so the arrows keep pointing the way they move.
    layout.left = {std::min(move_outer, move_inner), y};
    layout.right = {std::max(move_outer, move_inner), y};
    layout.up = {act_outer, y};
    layout.down = {act_inner, y};
    return layout;
}

}  // namespace game
