/*
 * Draws the level number and an averaged frame rate as text on the screen. on_frame gathers a rate
 * from each frame, a routine started at first activation has read_rate turn the sum into text and
 * clear the counters, and on_gui draws the latest text, so the figure stays put between two
 * readings.
 */
#include "game/level/HUDFPS.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/store/settings_store.hpp"
#include "game/level/log_skript.hpp"
#include "game/menu/_menu.hpp"

namespace game {

bool HUDFPS::ukaz_hudfps = false;

engine::TypeInfo HUDFPS::describe() {
    return engine::describe<HUDFPS>("HUDFPS")
        .field("allowDrag", &HUDFPS::allowDrag)
        .field("frequency", &HUDFPS::frequency)
        .field("nbDecimal", &HUDFPS::nbDecimal)
        .field("sFPS", &HUDFPS::sFPS)
        .class_field("ukaz_hudfps", &ukaz_hudfps)
        .reset_class_state(&HUDFPS::reset_class_state);
}

void HUDFPS::reset_class_state() {
    ukaz_hudfps = false;
}

void HUDFPS::on_first_active() {
    if (!engine::SettingsStore::global().has_key("ukaz_fps")) set_enabled(false);
    start_routine(readings());
}

void HUDFPS::on_frame() {
    const auto& time = engine::Engine::current().time();
    // With a time scale of 1 and a delta of 0.02 this adds 50. The test keeps a zero delta out of
    // the division; such a frame still counts in frames.
    if (time.delta > 0) accum += float(time.time_scale / time.delta);
    ++frames;
}

void HUDFPS::read_rate() {
    // With no frame counted since the last reading the rate is 0 instead of a division by zero.
    const float rate = frames > 0 ? accum / float(frames) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(nbDecimal, 0, 10), double(rate));
    sFPS = text;
    color = rate >= 30  ? engine::Color{0, 1, 0, 1}
            : rate > 10 ? engine::Color{1, 0, 0, 1}
                        : engine::Color{1, 1, 0, 1};
    accum = 0;
    frames = 0;
}

engine::Routine HUDFPS::readings() {
    for (;;) {
        read_rate();
        co_await engine::seconds(frequency);
    }
}

void HUDFPS::on_gui() {
    if (!style_made) {
        style = overlay_style(28);
        style_made = true;
    }
    const std::string text = "level " + std::to_string(_menu::hrana_levelka) + "\n" + sFPS + " FPS";
    size = style.calc_size(text);
    engine::gui::label({10, 10, size.x, size.y}, text, style);
}

}  // namespace game
