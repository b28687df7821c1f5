/*
 * Shows a sprite as the mouse pointer, either as an SDL cursor or drawn by the program. One static
 * State holds the choice, and its cursor field decides: when set, the system shows the picture and
 * draw_software does nothing; when null with a sprite chosen, the system pointer is hidden and
 * draw_software paints it. show and restore free the old cursor before they replace the state.
 */
#include "engine/ui/pointer_image.hpp"

#include <SDL.h>

#include "engine/render/painter.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

SDL_Cursor* make_cursor(const Sprite& sprite, Vec2 hot_spot) {
    // A null result makes show fall back to the drawn pointer.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
    SDL_Surface* sheet = sprite.sheet->image().surface();
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, sprite.rect.w, sprite.rect.h, 32, sheet->format->format);
    if (!picture) return nullptr;
    SDL_Rect source{sprite.rect.x, sprite.rect.y, sprite.rect.w, sprite.rect.h};
    // Blending onto the new, empty surface would darken half-transparent pixels; with it off,
    // colour and alpha are copied as they are.
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(sheet, &source, picture, nullptr);
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_BLEND);
    SDL_Cursor* cursor = SDL_CreateColorCursor(picture, int(hot_spot.x), int(hot_spot.y));
    SDL_FreeSurface(picture);
    return cursor;
}

void free_cursor(void*& cursor) {
    if (!cursor) return;
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor));
    cursor = nullptr;
}

}  // namespace

PointerImage::State& PointerImage::state() {
    static State s;
    return s;
}

void PointerImage::show(const Sprite& sprite, Vec2 hot_spot, PointerImageMode mode) {
    State& s = state();
    // Repeating the same request does not rebuild the cursor. The sprite is compared and kept by
    // address, so it must live as long as it is the pointer's picture.
    if (s.sprite == &sprite && s.hot_spot == hot_spot && s.mode == mode) return;
    free_cursor(s.cursor);
    s = {&sprite, hot_spot, mode, nullptr};
    if (mode == PointerImageMode::hardware) s.cursor = make_cursor(sprite, hot_spot);
    if (s.cursor) SDL_SetCursor(static_cast<SDL_Cursor*>(s.cursor));
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(s.cursor ? SDL_ENABLE : SDL_DISABLE);
}

void PointerImage::restore() {
    State& s = state();
    free_cursor(s.cursor);
    s = State{};
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void PointerImage::draw_software(Painter& painter, Vec2 mouse) {
    const State& s = state();
    if (!s.sprite || s.cursor) return;
    // The mouse counts from the bottom and the quad from the top: at height 600 a mouse y of 450
    // gives 150, and a hot spot 4 pixels down puts the sprite's top at 146.
    const float top = float(painter.device().height()) - mouse.y;
    SpriteQuad quad;
    quad.image = &s.sprite->sheet->image();
    quad.source = s.sprite->rect;
    quad.x = mouse.x - s.hot_spot.x;
    quad.y = top - s.hot_spot.y;
    quad.w = float(s.sprite->rect.w);
    quad.h = float(s.sprite->rect.h);
    painter.quad(quad);
}

}  // namespace engine
