#pragma once
// Opacity of something drawn (a sprite, an image, a text label). A component that implements this
// interface is found by alpha tweens on its object, or anywhere in the object's subtree for a
// whole-tree alpha tween. Only components implement it: the tween keeps a weak handle to the component.
namespace engine {

class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    // 0 transparent, 1 opaque.
    virtual float alpha() const = 0;
    // Called once per tween update while an alpha tween runs; values past 0..1 can arrive from back and
    // elastic curves, so clamp when drawing if that matters.
    virtual void set_alpha(float alpha) = 0;
};

}  // namespace engine
