#pragma once
// The immediate-mode GUI: labels and boxes drawn where and when a behaviour's on_gui asks, on top of
// everything else in the frame. Rectangles are screen pixels from the top-left corner, y down.
// Texts are rich text (colour tags work as in labels). Calls outside on_gui draw nothing; measuring
// works anywhere.
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/ui/text_alignment.hpp"

namespace engine {

class Painter;

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct GuiStyle {
    // Pixels; 0 is the skin's default size, kGuiDefaultFontSize.
    int font_size = 0;
    Color text_color{1, 1, 1, 1};
    TextAlignment alignment = TextAlignment::upper_left;
    bool word_wrap = false;
    Color background{0, 0, 0, 0};
    float padding = 2;  // pixels on every side, inside the rect

    // The skin's styles: a label (no background) and a box (a dark translucent panel, text centred).
    static GuiStyle label();
    static GuiStyle box();

    int effective_font_size() const;
    // The text's natural size in this style, padding included (wrapping plays no part).
    Vec2 calc_size(std::string_view text) const;
};

inline constexpr int kGuiDefaultFontSize = 14;

namespace gui {

void label(const GuiRect& rect, std::string_view text, const GuiStyle& style = GuiStyle::label());
void box(const GuiRect& rect, std::string_view text, const GuiStyle& style = GuiStyle::box());

// The UI system opens the GUI for the frame's on_gui calls and closes it after them.
void begin(Painter& painter);
void end();

}  // namespace gui
}  // namespace engine
