#pragma once
// The level's main camera carries the level controller and the camera work; players and zones reach
// them through it.
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"

namespace game {

template <class T>
T* main_camera_component(const engine::Scene& scene) {
    engine::Camera* camera = engine::Camera::main(scene);
    return camera ? camera->get_component<T>() : nullptr;
}

}  // namespace game
