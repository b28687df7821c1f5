#pragma once
namespace engine {
class TypeRegistry;
// Terrain.
void register_shapes_types(TypeRegistry& registry);
}  // namespace engine
