/*
 * Swaps the system pointer for a hand image and back. Both hover events and the buttons' scripts
 * end in the same two methods; show_hand() looks the sprite up on each call, so a changed
 * cursorTexture takes effect at the next hover.
 */
#include "game/level/set_cursor.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/pointer_image.hpp"

namespace game {

engine::TypeInfo set_cursor::describe() {
    return engine::describe<set_cursor>("set_cursor")
        .field("cursorTexture", &set_cursor::cursorTexture)
        .field("cursorMode", &set_cursor::cursorMode)
        .field("hotSpot", &set_cursor::hotSpot)
        .field("ruka", &set_cursor::ruka)
        .operation("show_hand", &set_cursor::show_hand)
        .operation("restore_pointer", &set_cursor::restore_pointer);
}

void set_cursor::show_hand() {
    // Set before the lookup, so it records the wish even when no image can be shown.
    ruka = true;
    const engine::Sprite* hand = nullptr;
    try {
        hand = engine::sprite_or_none(cursorTexture);
    } catch (const std::runtime_error& e) {
        // A failed load is logged and then treated like a missing sprite, so a hover does not
        // throw.
        engine::log::error(std::string("set_cursor: ") + e.what());
    }
    if (!hand) return;
    engine::PointerImage::show(
        *hand, hotSpot,
        cursorMode == "software" ? engine::PointerImageMode::software : engine::PointerImageMode::hardware);
}

void set_cursor::restore_pointer() {
    engine::PointerImage::restore();
    ruka = false;
}

}  // namespace game
