/*
 * Registers the four side flags by name; all of them start false, so a new marker leaves no side
 * out.
 */
#include "game/zones/neklop.hpp"
#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo neklop::describe() {
    return engine::describe<neklop>("neklop")
        .field("ignore_bottom", &neklop::ignore_bottom)
        .field("ignore_left", &neklop::ignore_left)
        .field("ignore_right", &neklop::ignore_right)
        .field("ignore_top", &neklop::ignore_top);
}

}  // namespace game
