/*
 * Makes a recorded list of drawing calls again on a renderer, in the order they were recorded.
 * Entries point at their textures without owning them, so those must still exist, and belong to
 * this renderer, at replay.
 */
#include "engine/render/draw_call_log.hpp"

namespace engine {
namespace {

void tint(SDL_Texture* texture, SDL_Color c) {
    // Untextured geometry carries a null texture and has nothing to tint.
    if (!texture) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

void DrawCallLog::replay(SDL_Renderer* r) const {
    for (const DrawCall& c : calls) {
        switch (c.kind) {
            case DrawCall::Kind::viewport:
                // A null rect resets the viewport to the whole output.
                SDL_RenderSetViewport(r, c.whole ? nullptr : &c.rect);
                break;
            case DrawCall::Kind::fill:
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                // A fill overwrites what is there, alpha included; blending is put back at once
                // because fill_rect entries set no blend mode of their own.
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(r, nullptr);
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                break;
            case DrawCall::Kind::fill_rect:
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(r, &c.dst);
                break;
            case DrawCall::Kind::copy:
                tint(c.texture, c.color);
                SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
                break;
            case DrawCall::Kind::copy_turned:
                tint(c.texture, c.color);
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_RenderCopyExF(r, c.texture, &c.rect, &c.dst, c.angle, &c.centre, c.flip);
                break;
            case DrawCall::Kind::geometry:
                tint(c.texture, c.color);
                SDL_RenderGeometry(r, c.texture, c.vertices.data(), int(c.vertices.size()), c.indices.data(),
                                   int(c.indices.size()));
                break;
        }
    }
}

}  // namespace engine
