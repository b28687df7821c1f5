/*
 * Registers the remembered volume as a field; the value is written by whoever adds the component.
 */
#include "game/sound/default_volume_skript.hpp"

#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo default_volume_skript::describe() {
    return engine::describe<default_volume_skript>("default_volume_skript")
        .field("default_volume", &default_volume_skript::default_volume);
}

}  // namespace game
