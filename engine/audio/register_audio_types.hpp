#pragma once
namespace engine {
class TypeRegistry;
// AudioSource, and the reset of the process-wide silent device.
void register_audio_types(TypeRegistry& registry);
}  // namespace engine
