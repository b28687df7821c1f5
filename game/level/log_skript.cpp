/*
 * Draws the shared log text each GUI pass and keeps a single window through playerInstance.
 * on_create registers the first window and destroys the object of any later one; the text itself
 * lives in _moje, so it outlasts the window.
 */
#include "game/level/log_skript.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/screen.hpp"
#include "game/level/_moje.hpp"

namespace game {

engine::Ref<log_skript> log_skript::playerInstance;

engine::GuiStyle overlay_style(int per_800) {
    engine::GuiStyle style = engine::GuiStyle::box();
    style.text_color = {1, 1, 1, 1};
    style.alignment = engine::TextAlignment::upper_left;
    style.word_wrap = true;
    // Whole-number division: at 1920 pixels 14 becomes 28, at 640 it becomes 0. log_skript calls
    // this once, so a later change of width leaves its font size alone.
    style.font_size = per_800 * (engine::Screen::width() / 800);
    return style;
}

engine::TypeInfo log_skript::describe() {
    return engine::describe<log_skript>("log_skript")
        .field("size", &log_skript::size)
        .reset_class_state(&log_skript::reset_class_state);
}

void log_skript::reset_class_state() {
    playerInstance.reset();
}

void log_skript::on_create() {
    object().set_keep_alive(true);
    if (playerInstance)
        scene().destroy(object());
    else
        playerInstance = this;
}

void log_skript::on_gui() {
    if (!style_made) {
        style = overlay_style(14);
        style_made = true;
    }
    size = style.calc_size(_moje::log_str);
    engine::gui::label({10, 40, size.x, size.y}, _moje::log_str, style);
}

}  // namespace game
