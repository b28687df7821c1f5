#pragma once
// Movers set their object's placement by hand every frame. A rigid body on that object is marked to
// move kinematically, so the hand's move becomes a velocity for the next step and whatever stands on
// the body rides along instead of being shoved or left behind.
#include "engine/core/scene_object.hpp"
#include "engine/physics/rigid_body.hpp"

namespace game {

inline void carry_riders(engine::SceneObject& moved) {
    if (engine::RigidBody* body = moved.get_component<engine::RigidBody>())
        body->set_move_kinematically(true);
}

}  // namespace game
