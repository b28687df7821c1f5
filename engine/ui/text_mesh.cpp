#include "engine/ui/text_mesh.hpp"

#include "engine/render/painter.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/ui_draw_context.hpp"

namespace engine {
namespace {

// A tag's colour keeps the base colour's alpha (fading a label fades its coloured words too).
Color tinted(const std::optional<Color>& tag, Color base) {
    if (!tag) return base;
    return {tag->r, tag->g, tag->b, tag->a * base.a};
}

void append_quad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const std::function<SDL_FPoint(Vec2)>& place,
                 Vec2 min, Vec2 size, Color color, Vec2 uv_min, Vec2 uv_max) {
    const int first = int(vertices.size());
    vertices.push_back(ui_vertex(place(min), color, uv_min));
    vertices.push_back(ui_vertex(place({min.x + size.x, min.y}), color, {uv_max.x, uv_min.y}));
    vertices.push_back(ui_vertex(place(min + size), color, uv_max));
    vertices.push_back(ui_vertex(place({min.x, min.y + size.y}), color, {uv_min.x, uv_max.y}));
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

void draw_text_mesh(Painter& painter, Font& font, const TextLayout& layout, const std::vector<std::string>& sprites,
                    Color base, const std::function<SDL_FPoint(Vec2)>& place) {
    thread_local std::vector<SDL_Vertex> vertices;
    thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    const float atlas = float(font.atlas().width());
    for (const PlacedGlyph& g : layout.glyphs) {
        const Font::Glyph& glyph = font.glyph(g.codepoint);
        if (glyph.rect.w <= 0) continue;
        const Vec2 min{g.origin.x + glyph.left, g.origin.y + glyph.top};
        const Vec2 uv_min{float(glyph.rect.x) / atlas, float(glyph.rect.y) / atlas};
        const Vec2 uv_max{float(glyph.rect.x + glyph.rect.w) / atlas, float(glyph.rect.y + glyph.rect.h) / atlas};
        append_quad(vertices, indices, place, min, {float(glyph.rect.w), float(glyph.rect.h)}, tinted(g.color, base),
                    uv_min, uv_max);
    }
    font.upload(painter);
    if (!indices.empty()) painter.mesh(&font.atlas(), vertices, indices);

    for (const PlacedSprite& s : layout.sprites) {
        const Sprite* sprite = SpriteLibrary::global().find(sprites[std::size_t(s.index)]);
        if (!sprite) continue;
        const Image& image = sprite->sheet->image();
        const Vec2 size{float(image.width()), float(image.height())};
        vertices.clear();
        indices.clear();
        append_quad(vertices, indices, place, s.min, s.size, {1, 1, 1, base.a},
                    {float(sprite->rect.x) / size.x, float(sprite->rect.y) / size.y},
                    {float(sprite->rect.x + sprite->rect.w) / size.x, float(sprite->rect.y + sprite->rect.h) / size.y});
        painter.mesh(&image, vertices, indices);
    }
}

SpriteAspect sprite_list_aspect(const std::vector<std::string>& names) {
    return [&names](int index) -> std::optional<float> {
        if (index < 0 || index >= int(names.size())) return std::nullopt;
        const Sprite* s = SpriteLibrary::global().find(names[std::size_t(index)]);
        if (!s || s->rect.h <= 0) return std::nullopt;
        return float(s->rect.w) / float(s->rect.h);
    };
}

}  // namespace engine
