/*
 * Draws a finished layout in two layers, glyph quads first and inline sprites after them. The
 * layout must come from the same sprite list that is passed for drawing, as placed sprites hold
 * just an index into it.
 */
#include "engine/ui/text_mesh.hpp"

#include "engine/render/painter.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/font.hpp"

namespace engine {
namespace {

// A tag's colour keeps the base colour's alpha (fading a label fades its coloured words too).
Color tinted(const std::optional<Color>& tag, Color base) {
    if (!tag) return base;
    return {tag->r, tag->g, tag->b, tag->a * base.a};
}

}  // namespace

void draw_text_mesh(Painter& painter, Font& font, const TextLayout& layout,
                    const std::vector<std::string>& sprites, Color base, const DownFrame& frame) {
    // The results are dropped here; the pass is for the upload that follows, which must come
    // before the first quad.
    for (const PlacedGlyph& g : layout.glyphs) font.glyph(g.codepoint);  // every glyph in the atlas first
    font.upload(painter);
    for (const PlacedGlyph& g : layout.glyphs) {
        const Font::Glyph& glyph = font.glyph(g.codepoint);
        // Glyphs without a picture have nothing to draw.
        if (glyph.rect.w <= 0) continue;
        painter.quad(frame.quad(&font.atlas(), glyph.rect, {g.origin.x + glyph.left, g.origin.y + glyph.top},
                                {float(glyph.rect.w), float(glyph.rect.h)}, tinted(g.color, base)));
    }
    // Sprites keep their own colours and take only the base alpha, so fading the text fades them
    // too.
    for (const PlacedSprite& s : layout.sprites)
        if (const Sprite* sprite = SpriteLibrary::global().find(sprites[std::size_t(s.index)]))
            painter.quad(frame.quad(&sprite->sheet->image(), sprite->rect, s.min, s.size, {1, 1, 1, base.a}));
}

SpriteAspect sprite_list_aspect(const std::vector<std::string>& names) {
    // Captures the list by reference, so names must outlive the returned function.
    return [&names](int index) -> std::optional<float> {
        if (index < 0 || index >= int(names.size())) return std::nullopt;
        const Sprite* s = SpriteLibrary::global().find(names[std::size_t(index)]);
        if (!s || s->rect.h <= 0) return std::nullopt;
        return float(s->rect.w) / float(s->rect.h);
    };
}

}  // namespace engine
