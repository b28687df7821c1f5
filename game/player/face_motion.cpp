/*
 * Stateless arithmetic: the caller keeps the two parameters, step() advances them and the position
 * functions map them to offsets.
 */
#include "game/player/face_motion.hpp"

namespace game::face_motion {

using engine::clamp01;
using engine::lerp;

void step(float& lerp_oko_x, float& lerp_oko_y, float move_x, float move_y, float dt) {
    lerp_oko_y += move_y == -1 ? 5 * dt : -5 * dt;
    if (move_x != 0) {
        lerp_oko_x = clamp01(lerp_oko_x + engine::sign(move_x) * 5 * dt);
    } else if (lerp_oko_x > 0.4f && lerp_oko_x < 0.6f) {
        // Snapping inside this band ends the drift, which would otherwise hop back and forth
        // across 0.5.
        lerp_oko_x = 0.5f;
    } else {
        lerp_oko_x = clamp01(lerp_oko_x + (lerp_oko_x <= 0.5f ? 2 * dt : -2 * dt));
    }
    lerp_oko_y = clamp01(lerp_oko_y);
}

engine::Vec2 eye_position(float lerp_oko_x, float lerp_oko_y) {
    return {lerp(-0.6f, 0.6f, lerp_oko_x), lerp(0, -0.6f, lerp_oko_y)};
}

engine::Vec2 mouth_position(float lerp_oko_x, float lerp_oko_y) {
    return {lerp(-0.6f, 0.6f, lerp_oko_x), lerp(0, -0.3f, lerp_oko_y)};
}

float turn_towards(float angle, float goal, float rate) {
    // From 170 to -170 the difference is -340, so the angle becomes -190 and turns by 20 degrees,
    // not 340.
    if (goal - angle > 180) angle += 360;
    if (goal - angle < -180) angle -= 360;
    return lerp(angle, goal, rate);
}

}  // namespace game::face_motion
