/*
 * Registers the physics overlay and then the live reload as engine systems, handing each its key
 * and the reload its object's name.
 */
#include "app/developer_tools.hpp"

#include "engine/core/engine.hpp"
#include "engine/devtools/live_reload.hpp"
#include "engine/devtools/physics_overlay.hpp"

namespace app {

void add_developer_tools(engine::Engine& engine) {
    engine.add_system<engine::PhysicsOverlay>(engine::Key::f1);
    engine.add_system<engine::LiveReload>(
        engine::LiveReloadDesc{.key = engine::Key::f5, .keep_place_of = "ja/SoftBody"});
}

}  // namespace app
