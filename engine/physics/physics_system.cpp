/*
 * Passes each physics step on to the given scene's physics world.
 */
#include "engine/physics/physics_system.hpp"

#include "engine/physics/physics_world.hpp"

namespace engine {

void PhysicsSystem::physics_step(Scene& scene, double dt) {
    PhysicsWorld::of(scene).step(dt);
}

}  // namespace engine
