/*
 * Makes AudioSource known to a type registry and adds AudioDevice::reset_fallback to that
 * registry's class-state resets.
 */
#include "engine/audio/register_audio_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

void register_audio_types(TypeRegistry& registry) {
    registry.add<AudioSource>();
    registry.add_class_state_reset(&AudioDevice::reset_fallback);
}

}  // namespace engine
