#include "game/register_game_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/level/_moje.hpp"

namespace game {

void register_game_types(engine::TypeRegistry& registry) {
    registry.add_class_state_reset(&_moje::reset_class_state);
}

}  // namespace game
