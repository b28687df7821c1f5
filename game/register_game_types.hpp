#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
// The game's registration table: every behaviour class the scenes may name.
void register_game_types(engine::TypeRegistry& registry);
}  // namespace game
