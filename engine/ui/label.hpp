#pragma once
// A rich-text label (see rich_text.hpp for the tags) drawn with the interface font in its rect.
// font_size is in canvas units; the text is rasterized at the size it has on screen, so it stays sharp
// at any window size. Inline sprites "<sprite=N>" are entry N of `sprites` (by default 0 the star,
// 1 the coin, 2 the empty star). The layout is kept until the text, the size on screen or a setting
// changes, so writing the same or a new text every frame costs one layout at most.
#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

class Font;

class Label : public Graphic {
  public:
    static TypeInfo describe();

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    float font_size() const { return font_size_; }
    void set_font_size(float size) { font_size_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void set_alignment(TextAlignment a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void set_wrap(bool wrap) { wrap_ = wrap; }
    const std::vector<std::string>& sprites() const { return sprites_; }

    // The layout for drawing at `pixels_per_unit` output pixels per canvas unit (pixels, top-left
    // origin of the rect). Recomputed only when something it depends on changed.
    const TextLayout& layout_at(float pixels_per_unit);
    void draw(const UiDrawContext& context) override;

  private:
    std::string text_data() const { return text_; }
    std::string alignment_name() const;
    void set_alignment_name(std::string name);
    Font& font_at(float pixels_per_unit) const;

    std::string text_;
    float font_size_ = 36;
    TextAlignment alignment_ = TextAlignment::middle_center;
    bool wrap_ = true;
    float line_spacing_ = 1;
    std::vector<std::string> sprites_{"star", "coin", "star_empty"};

    std::vector<RichTextItem> items_;
    bool items_stale_ = true;
    TextLayout layout_;
    TextLayoutSettings laid_out_with_;
    int laid_out_pixel_size_ = 0;
    bool layout_stale_ = true;
};

}  // namespace engine
