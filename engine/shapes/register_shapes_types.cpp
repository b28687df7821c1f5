/*
 * Adds the terrain component type to the type registry that the caller passes in.
 */
#include "engine/shapes/register_shapes_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/shapes/terrain.hpp"

namespace engine {

void register_shapes_types(TypeRegistry& registry) {
    registry.add<Terrain>();
}

}  // namespace engine
