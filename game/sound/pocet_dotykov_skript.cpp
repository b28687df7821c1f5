/*
 * Keeps a running count by adding the matches when a collision begins and taking the same number
 * away when it ends.
 */
#include "game/sound/pocet_dotykov_skript.hpp"

#include <algorithm>

#include "engine/core/type_builder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"

namespace game {

engine::TypeInfo pocet_dotykov_skript::describe() {
    return engine::describe<pocet_dotykov_skript>("pocet_dotykov_skript")
        .field("tags", &pocet_dotykov_skript::tags)
        .field("pocet_dotykov", &pocet_dotykov_skript::pocet_dotykov);
}

int pocet_dotykov_skript::matches(const engine::Collision& collision) const {
    const std::string& tag = collision.other_collider->object().tag();
    // A tag listed twice counts as 2 per collision. The count returns to zero only if the tags
    // stay unchanged between begin and end.
    return int(std::count(tags.begin(), tags.end(), tag));
}

void pocet_dotykov_skript::on_collision_begin(const engine::Collision& collision) {
    pocet_dotykov += matches(collision);
}

void pocet_dotykov_skript::on_collision_end(const engine::Collision& collision) {
    pocet_dotykov -= matches(collision);
}

}  // namespace game
