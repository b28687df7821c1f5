/*
 * Registers the inherited force and contact count under this type's own name; the pushing itself
 * comes from push_zone.
 */
#include "game/movers/posuvac_skript.hpp"

#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo posuvac_skript::describe() {
    return engine::describe<posuvac_skript>("posuvac_skript")
        .field("sila", &posuvac_skript::sila)
        .field("pocet_dotykov", &posuvac_skript::pocet_dotykov);
}

}  // namespace game
