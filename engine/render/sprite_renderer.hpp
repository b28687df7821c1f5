#pragma once
// Draws one sprite at its object's pivot, turned and scaled with the object, tinted by its colour
// (alpha included). Alpha and colour tweens find it through AlphaTarget and ColorTarget.
// An empty sprite name draws nothing.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/tween/color_target.hpp"

namespace engine {

class SpriteRenderer : public Renderer, public AlphaTarget, public ColorTarget {
  public:
    static TypeInfo describe();

    // nullptr when none is set. set_sprite_name throws std::runtime_error for an unknown name.
    const Sprite* sprite() const { return sprite_; }
    void set_sprite(const Sprite* sprite);
    std::string sprite_name() const { return sprite_ ? sprite_->name : std::string(); }
    void set_sprite_name(std::string name);

    Color color() const override { return color_; }
    void set_color(Color c) override { color_ = c; }
    float alpha() const override { return color_.a; }
    void set_alpha(float a) override { color_.a = a; }
    bool flip_x() const { return flip_x_; }
    void set_flip_x(bool f) { flip_x_ = f; }
    bool flip_y() const { return flip_y_; }
    void set_flip_y(bool f) { flip_y_ = f; }
    MaskInteraction mask_interaction() const { return mask_; }
    void set_mask_interaction(MaskInteraction m) { mask_ = m; }

    WorldBounds bounds() const override;
    void draw(DrawContext& context) const override;

  private:
    std::string mask_name() const;
    void set_mask_name(std::string name);
    void set_sprite_from_data(std::string name);

    const Sprite* sprite_ = nullptr;
    Color color_;
    bool flip_x_ = false;
    bool flip_y_ = false;
    MaskInteraction mask_ = MaskInteraction::none;
};

// The world corners of a sprite drawn at a transform (lower-left, lower-right, upper-right, upper-left
// before mirroring).
WorldBounds sprite_bounds(const Sprite& sprite, Vec2 position, float rotation, Vec2 scale);

}  // namespace engine
