/*
 * Keeps the on-screen messages in one process-wide list, matched by their text. The free functions
 * fill and empty it; NoticeSystem shortens the remaining times and drops expired entries in
 * advance, then draws the rest in render as a centred column in list order.
 */
#include "engine/ui/notices.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/gui.hpp"

namespace engine {
namespace {

std::vector<Notice>& board() {
    static std::vector<Notice> notices;
    return notices;
}

}  // namespace

namespace notices {

void show(std::string text, double seconds) {
    auto& all = board();
    auto same = std::find_if(all.begin(), all.end(), [&](const Notice& n) { return n.text == text; });
    // A repeated text takes the new time, even a shorter one, and keeps its place in the column.
    if (same != all.end())
        same->seconds_left = seconds;
    else
        all.push_back({std::move(text), seconds});
}

const std::vector<Notice>& current() {
    return board();
}

void clear() {
    board().clear();
}

}  // namespace notices

void NoticeSystem::advance(Engine& engine) {
    auto& all = board();
    const double dt = engine.time().unscaled_delta;
    for (Notice& n : all) n.seconds_left -= dt;
    std::erase_if(all, [](const Notice& n) { return n.seconds_left <= 0; });
}

void NoticeSystem::render(Scene&) {
    GuiStyle style = GuiStyle::box();
    style.padding = 10;
    // Readable on a phone held at arm's length as on a desktop window.
    style.font_size = std::max(kGuiDefaultFontSize, Screen::height() / 32);
    float y = float(Screen::height()) * 0.04f;
    for (const Notice& n : board()) {
        const Vec2 size = style.calc_size(n.text);
        // Capped to the screen so that x does not go negative: a box 1200 wide on an 800 screen is
        // drawn at x 0 with width 800.
        const float width = std::min(size.x, float(Screen::width()));
        gui::box({(float(Screen::width()) - width) / 2, y, width, size.y}, n.text, style);
        y += size.y + 8;
    }
}

}  // namespace engine
