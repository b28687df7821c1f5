#pragma once
// SDL events -> our input events. Window coordinates (top-left origin, points) become screen pixels
// with a bottom-left origin; mouse events that SDL makes up from touches, and touches it makes up from
// the mouse, are dropped (each device is reported once, as itself).
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/input/input_event.hpp"

namespace engine {

std::optional<Key> key_from_sdl(SDL_Keycode code);
// Appends what the event means to out (nothing for events that are no input).
void translate_sdl_event(const SDL_Event& event, std::vector<InputEvent>& out);

}  // namespace engine
