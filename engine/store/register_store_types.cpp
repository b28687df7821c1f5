/*
 * Hooks the settings store's reset into the registry's class-state resets; it adds no component
 * type.
 */
#include "engine/store/register_store_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/store/settings_store.hpp"

namespace engine {

void register_store_types(TypeRegistry& registry) {
    registry.add_class_state_reset(&SettingsStore::reset_global);
}

}  // namespace engine
