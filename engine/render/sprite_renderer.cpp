/*
 * Holds a sprite pointer with tint, flips and mask choice, and combines them with the object's
 * transform into world bounds and one draw request. Data reaches this state through describe(),
 * where the sprite and the mask choice travel as text and the tint and flips as plain fields. The
 * transform is read afresh on each call of bounds() and draw(), so nothing here has to be
 * refreshed when the object moves.
 */
#include "engine/render/sprite_renderer.hpp"

#include <stdexcept>

#include "engine/core/field_codec.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/sprite_library.hpp"

namespace engine {

TypeInfo SpriteRenderer::describe() {
    return engine::describe<SpriteRenderer>("SpriteRenderer")
        .inherit(type_of<Renderer>())
        .property("sprite", &SpriteRenderer::sprite_name, &SpriteRenderer::set_sprite_from_data)
        .field("color", &SpriteRenderer::color_)
        .field("flip_x", &SpriteRenderer::flip_x_)
        .field("flip_y", &SpriteRenderer::flip_y_)
        .property("mask_interaction", &SpriteRenderer::mask_name, &SpriteRenderer::set_mask_name);
}

void SpriteRenderer::set_sprite(const Sprite* sprite) {
    sprite_ = sprite;
}

void SpriteRenderer::set_sprite_name(std::string name) {
    sprite_ = sprite_or_none(name);
}

void SpriteRenderer::set_sprite_from_data(std::string name) {
    sprite_ = sprite_from_data(name);
}

std::string SpriteRenderer::mask_name() const {
    switch (mask_) {
        case MaskInteraction::none:
            return "none";
        case MaskInteraction::visible_inside:
            return "inside";
        case MaskInteraction::visible_outside:
            return "outside";
    }
    // Reached only when mask_ holds a value outside the three cases.
    return "none";
}

// Accepts exactly the words mask_name() returns, so a written value reads back; other text throws
// and leaves mask_ as it was.
void SpriteRenderer::set_mask_name(std::string name) {
    if (name == "none")
        mask_ = MaskInteraction::none;
    else if (name == "inside")
        mask_ = MaskInteraction::visible_inside;
    else if (name == "outside")
        mask_ = MaskInteraction::visible_outside;
    else
        throw FieldError("\"none\", \"inside\" or \"outside\", got \"" + name + "\"");
}

WorldBounds sprite_bounds(const Sprite& s, Vec2 position, float rotation, Vec2 scale) {
    WorldBounds b;
    Vec2 size = s.world_size(), origin = s.world_origin();
    for (Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // Scaling comes before rotation, around the pivot. A 2 by 1 sprite with origin (-1, -0.5)
        // and scale (2, 1) puts its upper-right corner at ((-1 + 2) * 2, (-0.5 + 1) * 1) = (2,
        // 0.5) before turning.
        Vec2 local{(origin.x + c.x * size.x) * scale.x, (origin.y + c.y * size.y) * scale.y};
        b.add(position + rotate(local, rotation));
    }
    return b;
}

WorldBounds SpriteRenderer::bounds() const {
    if (!sprite_) return {};
    const Transform& t = transform();
    Vec2 scale = t.lossy_scale();
    // A flip mirrors about the pivot, as a negative scale does.
    if (flip_x_) scale.x = -scale.x;
    if (flip_y_) scale.y = -scale.y;
    return sprite_bounds(*sprite_, t.position2(), t.rotation(), scale);
}

void SpriteRenderer::draw(DrawContext& context) const {
    if (!sprite_) return;
    const Transform& t = transform();
    // The flips go as flags beside the unmirrored scale; folding them into the scale too, as
    // bounds() does, would pass the mirroring twice.
    context.sprite({sprite_, t.position2(), t.rotation(), t.lossy_scale(), color_, flip_x_, flip_y_, mask_});
}

}  // namespace engine
