#pragma once
namespace engine {
class TypeRegistry;
// AudioSource.
void register_audio_types(TypeRegistry& registry);
}  // namespace engine
