/*
 * Draws immediate-mode text and panels through one shared painter pointer, set by begin() and
 * cleared by end(). label() and box() take the same path and differ only in their default style:
 * background first, then the text parsed, laid out and drawn inside the padding. calc_size()
 * parses and lays out without the painter, so it does not depend on that pair.
 */
#include "engine/ui/gui.hpp"

#include <vector>

#include "engine/render/painter.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/text_mesh.hpp"
#include "engine/ui/ui_draw_context.hpp"

namespace engine {
namespace {

Painter* g_painter = nullptr;

// GUI texts use the same inline sprites as labels.
const std::vector<std::string>& gui_sprites() {
    // Order matters, since a sprite tag picks its entry by index.
    static const std::vector<std::string> sprites{"star", "coin", "star_empty"};
    return sprites;
}

void fill_rect(Painter& painter, const GuiRect& r, Color color) {
    fill_output_rect(painter, {r.x, r.y}, {r.x + r.width, r.y + r.height}, color);
}

void draw(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    if (!g_painter) return;
    if (style.background.a > 0) fill_rect(*g_painter, rect, style.background);
    if (text.empty()) return;
    Font& font = Font::interface(style.effective_font_size());
    // A 200x40 rect with padding 6 leaves 188x28 for the text.
    const Vec2 inner{rect.width - 2 * style.padding, rect.height - 2 * style.padding};
    TextLayout layout;
    layout_text(parse_rich_text(text), font, sprite_list_aspect(gui_sprites()),
                {inner, style.word_wrap, style.alignment}, layout);
    const Vec2 origin{rect.x + style.padding, rect.y + style.padding};
    draw_text_mesh(*g_painter, font, layout, gui_sprites(), style.text_color, DownFrame{origin});
}

}  // namespace

GuiStyle GuiStyle::label() {
    return GuiStyle{};
}

GuiStyle GuiStyle::box() {
    GuiStyle s;
    s.alignment = TextAlignment::middle_center;
    s.background = {0.08f, 0.07f, 0.12f, 0.75f};
    s.padding = 6;
    return s;
}

int GuiStyle::effective_font_size() const {
    return font_size > 0 ? font_size : kGuiDefaultFontSize;
}

Vec2 GuiStyle::calc_size(std::string_view text) const {
    TextLayout layout;
    // Measures with wrapping off, whatever word_wrap says: a text of natural size 50x16 with
    // padding 6 comes to 62x28.
    layout_text(parse_rich_text(text), Font::interface(effective_font_size()),
                sprite_list_aspect(gui_sprites()), {{0, 0}, false, alignment}, layout);
    return layout.natural_size + Vec2{2 * padding, 2 * padding};
}

namespace gui {

void label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    draw(rect, text, style);
}
void box(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    draw(rect, text, style);
}
void begin(Painter& painter) {
    // Only the address is kept, so the painter has to stay alive until end().
    g_painter = &painter;
}
void end() {
    g_painter = nullptr;
}

}  // namespace gui
}  // namespace engine
