#pragma once
// The arithmetic of the player's face: where the eyes and mouths slide as the input changes, and how
// a pupil turns towards an angle without taking the long way round.
#include "engine/core/math.hpp"

namespace game::face_motion {

// One physics step of the face's two placement parameters (0.5 and 0 at rest): the face slides to
// the side steered to, drifts back to the middle when released, and lowers while pressing down.
void step(float& lerp_oko_x, float& lerp_oko_y, float move_x, float move_y, float dt);
engine::Vec2 eye_position(float lerp_oko_x, float lerp_oko_y);
engine::Vec2 mouth_position(float lerp_oko_x, float lerp_oko_y);
// `angle` moved by `rate` (0..1) of the way towards `goal`, after bringing it within 180 degrees.
float turn_towards(float angle, float goal, float rate);

}  // namespace game::face_motion
