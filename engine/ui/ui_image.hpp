#pragma once
// An interface image: a sprite (or, without one, a plain rectangle of its colour) stretched over its
// rect and tinted by its colour. A filled image shows only part of itself, fill_amount 0..1:
//   horizontal  from the left edge (fill_origin 0) or the right edge (1)
//   vertical    from the bottom (0) or the top (1)
//   radial      a sweep about the centre starting at the bottom (0), right (1), top (2) or left (3),
//               clockwise unless fill_clockwise is false
// A sliced image (`border`: left, bottom, right, top in sprite pixels, one canvas unit each) keeps its
// corners at their size and stretches only its edges and middle, for buttons and panels of any size;
// slicing ignores the fill settings. Sprites are found by name in the sprite library (generated art).
#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

struct Sprite;

enum class FillMethod { none, horizontal, vertical, radial };

class UiImage : public Graphic {
  public:
    static TypeInfo describe();

    const std::string& sprite_name() const { return sprite_name_; }
    void set_sprite_name(std::string name);
    const Sprite* sprite() const;

    FillMethod fill_method() const { return fill_method_; }
    void set_fill_method(FillMethod m) { fill_method_ = m; }
    float fill_amount() const { return fill_amount_; }
    void set_fill_amount(float amount) { fill_amount_ = clamp01(amount); }
    int fill_origin() const { return fill_origin_; }
    void set_fill_origin(int origin) { fill_origin_ = origin; }
    bool fill_clockwise() const { return fill_clockwise_; }
    void set_fill_clockwise(bool clockwise) { fill_clockwise_ = clockwise; }

    // Left, bottom, right, top in sprite pixels; all 0 (the default) draws the sprite whole.
    const std::vector<float>& border() const { return border_; }
    void set_border(std::vector<float> border);

    void draw(const UiDrawContext& context) override;

  private:
    void draw_sliced(const UiDrawContext& context, const Sprite& sprite, const UiRect& rect) const;
    std::string sprite_data() const { return sprite_name_; }
    std::vector<float> border_data() const { return border_; }
    std::string fill_method_name() const;
    void set_fill_method_name(std::string name);

    std::string sprite_name_;
    mutable const Sprite* sprite_ = nullptr;
    mutable bool sprite_looked_up_ = false;
    FillMethod fill_method_ = FillMethod::none;
    float fill_amount_ = 1;
    int fill_origin_ = 0;
    bool fill_clockwise_ = true;
    std::vector<float> border_;
};

}  // namespace engine
