#pragma once
namespace engine {
class TypeRegistry;
// SoftBody, SoftBodyRenderer, SoftBodyPointRelay.
void register_softbody_types(TypeRegistry& registry);
}  // namespace engine
