#pragma once
// The SDL drawing calls of a frame as the painter makes them, kept so that they can be made again
// without the engine: the drawing benchmark's reference, which shows what the engine itself adds to
// the cost of the calls it makes. Replaying sets each texture's tint (and a copy's blend mode) before
// it is used.
#include <vector>

#include <SDL.h>

namespace engine {

struct DrawCall {
    enum class Kind { viewport, fill, fill_rect, copy, copy_turned, geometry };
    Kind kind = Kind::fill;
    SDL_Texture* texture = nullptr;
    bool whole = false;  // viewport: the whole output; copy: the whole texture
    SDL_Rect rect{};     // viewport, or the source of a turned copy
    SDL_FRect dst{};     // copies and filled rects
    double angle = 0;
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};        // the fill's colour, or the texture's tint
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // a turned copy's texture's
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

struct DrawCallLog {
    std::vector<DrawCall> calls;
    void replay(SDL_Renderer* renderer) const;
};

}  // namespace engine
