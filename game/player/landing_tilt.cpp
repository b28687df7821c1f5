/*
 * Turns a contact normal into a tilt angle, and lets a surface's flags refuse that tilt.
 */
#include "game/player/landing_tilt.hpp"

#include "game/zones/neklop.hpp"

namespace game {

using engine::sign;

float landing_tilt_angle(engine::Vec2 normal) {
    float length = normal.length();
    float cosine = length > 0 ? std::clamp(normal.x / length, -1.0f, 1.0f) : 1.0f;
    float from_x_axis = std::acos(cosine) * engine::kRadToDeg;
    // The arccosine cannot tell up from down, so the signs choose the quadrant: (0.6, 0.8) gives
    // -36.9, (-0.6, 0.8) gives 36.9 and (0.6, -0.8) gives -143.1.
    float sx = sign(normal.x), sy = sign(normal.y);
    float uhol = (from_x_axis - 90) * sx;
    if (sy < 0) uhol += 180;
    if (sx > 0) uhol *= sy;
    if (sx < 0 && sy > 0) uhol = -uhol;
    return uhol;
}

bool neklop_allows_tilt(const neklop& flags, float uhol, engine::Vec2 normal) {
    // Walls are matched within 20 degrees of upright.
    if (flags.ignore_right && uhol > -110 && uhol < -70) return false;
    if (flags.ignore_left && uhol > 70 && uhol < 110) return false;
    if (flags.ignore_bottom && sign(normal.y) < 0) return false;
    if (flags.ignore_top && sign(normal.y) > 0) return false;
    return true;
}

}  // namespace game
