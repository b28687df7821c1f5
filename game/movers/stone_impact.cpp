/*
 * Weighs a stone's contact by its vertical speed and its place in the view, then asks the level
 * camera for a normal or a hard shake, or for none.
 */
#include "game/movers/stone_impact.hpp"

#include <cmath>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/camera.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/main_camera.hpp"

namespace game::stone_impact {

void shake_camera_if_hard(const engine::Behaviour& stone, const engine::Collision& collision) {
    // Sideways speed does not count: a contact at (20, 3) stays below the threshold of 6.
    const float falling = std::fabs(collision.relative_velocity.y);
    if (falling < kShakeSpeed) return;
    Awesome2DCamera* camera = main_camera_component<Awesome2DCamera>(stone.scene());
    engine::Camera* view = camera ? camera->get_component<engine::Camera>() : nullptr;
    if (!view) return;
    const engine::Vec2 offset = stone.transform().position2() - view->transform().position2();
    const float half_height = view->orthographic_size();
    // Tests the stone's position, not its outline. A half-height of 6 at aspect 1.5 reaches 9
    // units to each side.
    if (std::fabs(offset.y) > half_height || std::fabs(offset.x) > half_height * view->aspect()) return;
    if (falling >= kHardShakeSpeed)
        camera->zatras_silno();
    else
        camera->zatras();
}

}  // namespace game::stone_impact
