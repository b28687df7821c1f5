/*
 * Registers the dropping of the global application services as a state reset, so the next use
 * begins with defaults.
 */
#include "engine/services/register_services_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/services/application_services.hpp"

namespace engine {

void register_services_types(TypeRegistry& registry) {
    registry.add_class_state_reset(&ApplicationServices::reset_global);
}

}  // namespace engine
