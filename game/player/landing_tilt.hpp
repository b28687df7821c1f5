#pragma once
// The tilt a landing gives the body: the rotation about the depth axis (degrees, counter-clockwise)
// that turns the body's up direction onto the surface normal.
#include "engine/core/math.hpp"

namespace game {

class neklop;

// normal points from the surface towards the body: 0 for a floor, -90 for a wall facing +x, +90 for
// one facing -x, -180 for a ceiling.
float landing_tilt_angle(engine::Vec2 normal);
// Whether a surface marked with `flags` lets a landing at `uhol` with that normal tilt the body.
bool neklop_allows_tilt(const neklop& flags, float uhol, engine::Vec2 normal);

}  // namespace game
