#include "game/register_game_types.hpp"

#include "engine/core/type_registry.hpp"

namespace game {

void register_game_types(engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
