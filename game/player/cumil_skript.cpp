/*
 * Publishes the radius `polomer` as a field; the class defines no callbacks itself.
 */
#include "game/player/cumil_skript.hpp"
#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo cumil_skript::describe() {
    return engine::describe<cumil_skript>("cumil_skript").field("polomer", &cumil_skript::polomer);
}

}  // namespace game
