/*
 * Lets the pointer drag an interface element within its parent's rectangle and sends it back on
 * release. The begin event records the start position and the limits that the later events rely
 * on, so it has to come first. The class-wide flag zapnuty is true from begin to end, and the menu
 * melody is faded out and brought back at the same two moments.
 */
#include "game/menu_character/mikrofon_skript.hpp"

#include <algorithm>

#include "engine/core/scene_needs.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/menu/_menu.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

bool mikrofon_skript::zapnuty = false;

engine::TypeInfo mikrofon_skript::describe() {
    return engine::describe<mikrofon_skript>("mikrofon_skript")
        .field("limits", &mikrofon_skript::limits)
        .field("poloha_povodna", &mikrofon_skript::poloha_povodna)
        .class_field("zapnuty", &zapnuty)
        .reset_class_state(&mikrofon_skript::reset_class_state);
}

void mikrofon_skript::reset_class_state() {
    zapnuty = false;
}

void mikrofon_skript::find_parts(engine::SceneNeeds& needs) {
    needs.component<engine::RectTransform>(&object());
    frame = needs.component<engine::RectTransform>(needs.parent(&object()));
}

void mikrofon_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

void mikrofon_skript::on_drag_begin(const engine::PointerEvent&) {
    poloha_povodna = transform().position2();
    // Without a frame the limits are zero, and the clamp in on_drag then holds the element at its
    // parent's local origin.
    limits = frame ? frame->rect().max() : engine::Vec2{};
    zapnuty = true;
    if (_menu::ps_melodia) _menu::ps_melodia->fade_out2("melodia1");
}

void mikrofon_skript::on_drag(const engine::PointerEvent& event) {
    // Interface elements live in screen pixels, so the pointer's screen position is the world point.
    transform().set_position(engine::Vec3{event.screen_position.x, event.screen_position.y, 0});
    // The pointer position is applied in world space and read back as local, because the limits
    // are in the parent's frame. With limits of (400, 300), a local (450, -320) becomes (400,
    // -300). The limits must not be negative, as std::clamp needs its lower bound not above the
    // upper one.
    const engine::Vec3 local = transform().local_position();
    transform().set_local_position(engine::Vec3{std::clamp(local.x, -limits.x, limits.x),
                                                std::clamp(local.y, -limits.y, limits.y), local.z});
}

void mikrofon_skript::on_drag_end(const engine::PointerEvent&) {
    // Cleared before the spring back begins, so the element no longer counts as held while it
    // travels.
    zapnuty = false;
    engine::tween::move(object(), poloha_povodna, 0.45).ease(engine::Ease::out_elastic);
    if (_menu::ps_melodia) _menu::ps_melodia->volume_up("melodia1");
}

}  // namespace game
