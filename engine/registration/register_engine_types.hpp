#pragma once
namespace engine {
class TypeRegistry;
// The engine's registration table: every component type of every engine facility.
void register_engine_types(TypeRegistry& registry);
}  // namespace engine
