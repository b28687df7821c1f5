#pragma once
// The state of a scene as JSON, for debugging and black-box checks: every object's path, active flag,
// world position, rotation and scale, each component's described fields, and the class-wide fields
// of every class present, once per class.
#include <nlohmann/json.hpp>

namespace engine {

class Scene;
nlohmann::json dump_scene(const Scene& scene);

}  // namespace engine
