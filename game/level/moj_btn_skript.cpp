/*
 * Gives a button its hover and click feedback. First activation finds the sound player and the
 * camera's cursor switcher, copies the choices of moj_btn_vlastnosti and records the current
 * colour and scale. Entering applies the hover look from those records; leaving and clicking both
 * go through restore_look(), which puts them back.
 */
#include "game/level/moj_btn_skript.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/graphic.hpp"
#include "game/level/moj_btn_vlastnosti.hpp"
#include "game/level/set_cursor.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

engine::TypeInfo moj_btn_skript::describe() {
    return engine::describe<moj_btn_skript>("moj_btn_skript")
        .field("zvuk_over", &moj_btn_skript::zvuk_over)
        .field("zvuk_click", &moj_btn_skript::zvuk_click)
        .field("zmen_farbu", &moj_btn_skript::zmen_farbu)
        .field("zmen_scale", &moj_btn_skript::zmen_scale);
}

void moj_btn_skript::find_parts(engine::SceneNeeds& needs) {
    // The two names must match those passed to zahraj_shot below.
    ps = PlaySound::needed(needs, needs.object("Canvas/gramec"), {"button_over", "button_click"});
}

void moj_btn_skript::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    engine::Camera* camera = engine::Camera::main(scene());
    // Both the camera and its set_cursor are optional; without them the pointer image is left
    // alone.
    sc = camera ? camera->object().get_component<set_cursor>() : nullptr;
    auto* settings = object().get_component<moj_btn_vlastnosti>();
    // A button without the settings component keeps the flags it already has.
    if (!settings) return;
    zvuk_over = settings->zvuk_over;
    zvuk_click = settings->zvuk_click;
    zmen_farbu = settings->zmen_farbu;
    zmen_scale = settings->zmen_scale;
    // Recorded before the first hover changes anything, since restore_look() depends on these
    // values.
    povodna_scale = transform().local_scale();
    nova_farba = settings->zmenena_farba;
    nova_scale = settings->zmenena_scale;
    if (auto* image = object().get_component<engine::Graphic>()) povodna_farba = image->color();
}

void moj_btn_skript::on_pointer_enter(const engine::PointerEvent&) {
    if (zvuk_over && ps) ps->zahraj_shot("button_over");
    if (zmen_farbu)
        if (auto* image = object().get_component<engine::Graphic>()) image->set_color(nova_farba);
    // Scales from the recorded size, not the current one, so repeated enters do not build up: 1
    // becomes 1.2 each time, never 1.44.
    if (zmen_scale) transform().set_local_scale(povodna_scale * nova_scale);
    if (sc) sc->show_hand();
}

void moj_btn_skript::on_pointer_exit(const engine::PointerEvent&) {
    restore_look();
    if (sc) sc->restore_pointer();
}

void moj_btn_skript::on_pointer_click(const engine::PointerEvent&) {
    if (zvuk_click && ps) ps->zahraj_shot("button_click");
    // The look returns to normal while the pointer may still be over the button; the hand stays
    // until the pointer leaves.
    restore_look();
}

void moj_btn_skript::restore_look() {
    if (zmen_farbu)
        if (auto* image = object().get_component<engine::Graphic>()) image->set_color(povodna_farba);
    if (zmen_scale) transform().set_local_scale(povodna_scale);
}

}  // namespace game
