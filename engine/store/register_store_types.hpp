#pragma once
namespace engine {
class TypeRegistry;
// The store has no components; it registers the reset of the game's store so that tests and a fresh
// start open the file of the current user folder again.
void register_store_types(TypeRegistry& registry);
}  // namespace engine
