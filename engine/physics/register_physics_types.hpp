#pragma once
namespace engine {
class TypeRegistry;
// Rigid bodies, colliders, joints, constant force and buoyancy, by their names in data.
void register_physics_types(TypeRegistry& registry);
}  // namespace engine
