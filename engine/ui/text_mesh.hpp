#pragma once
// Draws laid-out text: one textured mesh from the font's glyph atlas (glyphs tinted by their colour
// tag, else the base colour) and one quad per inline sprite. `place` maps layout pixels (top-left of
// the text box, y down) to output pixels, so labels can turn and scale with their element while GUI
// text maps straight to the screen.
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/ui/text_layout.hpp"

namespace engine {

class Font;
class Painter;

// Width over height of the named sprites of the library, by index (nullopt when unknown).
SpriteAspect sprite_list_aspect(const std::vector<std::string>& names);

void draw_text_mesh(Painter& painter, Font& font, const TextLayout& layout, const std::vector<std::string>& sprites,
                    Color base, const std::function<SDL_FPoint(Vec2)>& place);

}  // namespace engine
