#pragma once
namespace engine {
class TypeRegistry;
// The services have no components; this registers the reset of the game's services (tests, a fresh
// start) so that a frame-rate target or an awake screen never leaks from one run into the next.
void register_services_types(TypeRegistry& registry);
}  // namespace engine
