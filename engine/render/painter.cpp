/*
 * Sends quads, triangles, copies and fills to SDL, gathering neighbours that use the same image
 * into one geometry call. A batch stays open until another image, a direct SDL call or flush()
 * ends it; flushing before each direct call keeps the drawing in the order it was asked for.
 * quad() either joins the batch or makes its own copy call, as settled in the constructor. With a
 * log attached, the calls are recorded with their values as they are made.
 */
#include "engine/render/painter.hpp"

#include <cmath>

#include "engine/render/render_device.hpp"

namespace engine {

SDL_Color to_sdl_color(Color c) {
    // Adding a half rounds to the nearest step: 0.5 becomes 128.
    auto ch = [](float v) { return Uint8(clamp01(v) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Painter::Painter(RenderDevice& device, QuadPath path) : device_(device), scaled_(device) {
    // automatic picks separate copies on a software device and batches elsewhere.
    copy_each_ = path == QuadPath::copy_each || (path == QuadPath::automatic && device.software());
}

void Painter::set_viewport(const IntRect* rect) {
    // Batched vertices were placed for the old viewport, so they go out before it changes.
    flush();
    if (!device_.draws()) return;
    SDL_Rect r = rect ? SDL_Rect{rect->x, rect->y, rect->w, rect->h} : SDL_Rect{};
    if (log_) log_->calls.push_back({.kind = DrawCall::Kind::viewport, .whole = !rect, .rect = r});
    SDL_RenderSetViewport(device_.sdl(), rect ? &r : nullptr);
}

void Painter::fill(Color color) {
    flush();
    if (!device_.draws()) return;
    SDL_Color c = to_sdl_color(color);
    if (log_) log_->calls.push_back({.kind = DrawCall::Kind::fill, .color = c});
    SDL_SetRenderDrawColor(device_.sdl(), c.r, c.g, c.b, c.a);
    // The colour replaces what is there; blending returns afterwards because fill_rect relies on
    // the mode already set.
    SDL_SetRenderDrawBlendMode(device_.sdl(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(device_.sdl(), nullptr);
    SDL_SetRenderDrawBlendMode(device_.sdl(), SDL_BLENDMODE_BLEND);
}

void Painter::quad(const SpriteQuad& q) {
    if (!device_.draws() || !q.image || q.color.a <= 0) return;
    if (copy_each_) {
        flush();
        copy_quad(q);
    } else {
        append_quad(q);
    }
}

void Painter::begin_frame() {
    stats_ = {};
    scaled_.next_frame();
}

void Painter::copy_quad(const SpriteQuad& q) {
    int w = int(std::lround(q.w)), h = int(std::lround(q.h));
    // The cache is asked for the sprite at its size in whole pixels; a null texture means drawing
    // from the full sheet instead.
    ScaledSpriteCache::Choice scaled = scaled_.choose(*q.image, q.source, w, h);
    SDL_Texture* t = scaled.texture;
    SDL_Rect src{0, 0, w, h};
    SDL_FRect dst{q.x, q.y, q.w, q.h};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (t) {
        // The destination takes the rounded size, so the scaled texture is copied pixel for pixel.
        dst.w = float(w);
        dst.h = float(h);
        // The choice points at the tint and blend last set on this texture, so unchanged ones cost
        // no SDL call.
        if (!(*scaled.tint == q.color)) {
            *scaled.tint = q.color;
            SDL_Color c = to_sdl_color(q.color);
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, c.a);
        }
        // Opaque pixels at full alpha would blend to themselves, so plain copying gives the same
        // picture.
        blend = scaled.opaque && to_sdl_color(q.color).a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (*scaled.blend != blend) {
            *scaled.blend = blend;
            SDL_SetTextureBlendMode(t, blend);
        }
    } else {
        t = device_.texture(*q.image);
        device_.set_texture_tint(t, q.color);
        src = {q.source.x, q.source.y, q.source.w, q.source.h};
    }
    SDL_FPoint centre{q.centre_x, q.centre_y};
    int flip = (q.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (q.flip_y ? SDL_FLIP_VERTICAL : 0);
    if (log_)
        log_->calls.push_back({.kind = DrawCall::Kind::copy_turned,
                               .texture = t,
                               .rect = src,
                               .dst = dst,
                               .angle = q.angle,
                               .centre = centre,
                               .flip = SDL_RendererFlip(flip),
                               .color = to_sdl_color(q.color),
                               .blend = blend});
    SDL_RenderCopyExF(device_.sdl(), t, &src, &dst, q.angle, &centre, SDL_RendererFlip(flip));
    ++stats_.copy_calls;
}

void Painter::begin_batch(const Image* image) {
    // A null image is a batch of its own for untextured triangles, so batch_open_ has to tell it
    // from no batch at all.
    if (batch_open_ && batch_image_ == image) return;
    flush();
    batch_open_ = true;
    batch_image_ = image;
}

// Turns the four corners about the quad's centre point itself. Flips swap texture edges and colour
// sits in the vertices, so sprites with different flips, turns and tints can share a batch.
void Painter::append_quad(const SpriteQuad& q) {
    begin_batch(q.image);
    RectUv uv = rect_uv(q.source, *q.image);
    float u0 = uv.origin.x, u1 = uv.origin.x + uv.size.x;
    float v0 = uv.origin.y, v1 = uv.origin.y + uv.size.y;
    if (q.flip_x) std::swap(u0, u1);
    if (q.flip_y) std::swap(v0, v1);
    float c = std::cos(q.angle * kDegToRad), s = std::sin(q.angle * kDegToRad);
    float ox = q.x + q.centre_x, oy = q.y + q.centre_y;
    auto corner = [&](float dx, float dy, float u, float v) {
        float rx = dx - q.centre_x, ry = dy - q.centre_y;
        // Screen y points down, so a clockwise turn uses the usual rotation matrix.
        return SDL_Vertex{{ox + rx * c - ry * s, oy + rx * s + ry * c}, to_sdl_color(q.color), {u, v}};
    };
    int base = int(vertices_.size());
    vertices_.push_back(corner(0, 0, u0, v0));
    vertices_.push_back(corner(q.w, 0, u1, v0));
    vertices_.push_back(corner(q.w, q.h, u1, v1));
    vertices_.push_back(corner(0, q.h, u0, v1));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Painter::mesh(const Image* image, const SDL_Vertex* vertices, int vertex_count, const int* indices,
                   int index_count) {
    if (!device_.draws() || index_count == 0) return;
    begin_batch(image);
    int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertex_count);
    // Indices count from the mesh's own first vertex; with 4 vertices already batched, 0 1 2
    // become 4 5 6.
    for (int i = 0; i < index_count; ++i) indices_.push_back(base + indices[i]);
}

void Painter::copy(SDL_Texture* texture, float x, float y, float w, float h) {
    if (!device_.draws() || !texture) return;
    flush();
    SDL_FRect dst{x, y, w, h};
    if (log_)
        log_->calls.push_back({.kind = DrawCall::Kind::copy, .texture = texture, .whole = true, .dst = dst});
    SDL_RenderCopyF(device_.sdl(), texture, nullptr, &dst);
    ++stats_.copy_calls;
}

void Painter::fill_rect(const SDL_FRect& rect, Color color) {
    if (!device_.draws()) return;
    flush();
    const SDL_Color c = to_sdl_color(color);
    if (log_) log_->calls.push_back({.kind = DrawCall::Kind::fill_rect, .dst = rect, .color = c});
    SDL_SetRenderDrawColor(device_.sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(device_.sdl(), &rect);
}

void Painter::flush() {
    if (!batch_open_) return;
    batch_open_ = false;
    if (indices_.empty()) return;
    // The texture is looked up here, not when the batch began, so the image must live until the
    // flush.
    SDL_Texture* t = batch_image_ ? device_.texture(*batch_image_) : nullptr;
    // Colour is in the vertices; a tint left by an earlier copy would be multiplied on top.
    if (t) device_.set_texture_tint(t, Color{});
    if (log_)
        log_->calls.push_back({.kind = DrawCall::Kind::geometry,
                               .texture = t,
                               .color = to_sdl_color(Color{}),
                               .vertices = vertices_,
                               .indices = indices_});
    SDL_RenderGeometry(device_.sdl(), t, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    ++stats_.geometry_calls;
    stats_.triangles += int(indices_.size()) / 3;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
