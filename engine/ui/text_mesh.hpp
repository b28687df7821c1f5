#pragma once
// Draws laid-out text: a quad per glyph from the font's glyph atlas (tinted by its colour tag, else
// the base colour) and per inline sprite. `frame` maps layout pixels (top-left of the text box, y down)
// to output pixels, so labels turn and scale with their element while GUI text maps straight to the
// screen.
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_draw_context.hpp"

namespace engine {

class Font;
class Painter;

// Width over height of the named sprites of the library, by index (nullopt when unknown).
SpriteAspect sprite_list_aspect(const std::vector<std::string>& names);

void draw_text_mesh(Painter& painter, Font& font, const TextLayout& layout,
                    const std::vector<std::string>& sprites, Color base, const DownFrame& frame);

}  // namespace engine
