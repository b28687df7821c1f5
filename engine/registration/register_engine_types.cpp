#include "engine/registration/register_engine_types.hpp"

#include "engine/core/type_registry.hpp"

namespace engine {

// One line per facility; each facility's register_*_types adds its own component types.
void register_engine_types(TypeRegistry& registry) {
    (void)registry;
}

}  // namespace engine
