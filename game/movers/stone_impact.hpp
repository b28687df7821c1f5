#pragma once
// A heavy stone's hard landing shakes the level camera when it happens in view; a harder one shakes
// it more. Shared by the stones that roll on their own.
namespace engine {
class Behaviour;
struct Collision;
}  // namespace engine

namespace game::stone_impact {

// Falling speeds (units per second) at a contact's start from which the camera shakes, and shakes hard.
inline constexpr float kShakeSpeed = 6;
inline constexpr float kHardShakeSpeed = 12;

void shake_camera_if_hard(const engine::Behaviour& stone, const engine::Collision& collision);

}  // namespace game::stone_impact
