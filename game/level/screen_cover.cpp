/*
 * Switches whether the cover's graphics take pointer hits, without changing their colour or
 * visibility.
 */
#include "game/level/screen_cover.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

void cover_catches_taps(engine::SceneObject& cover, bool catches) {
    for (engine::Graphic* graphic : cover.get_components<engine::Graphic>())
        graphic->set_raycast_target(catches);
}

}  // namespace game
