/*
 * Draws rich text at its on-screen pixel size, parsing and laying it out again only when needed.
 * set_text() marks the parsed items stale; layout_at() turns that into a stale layout and also
 * compares the font size and settings with those of the last layout. draw() takes the scale from
 * the element's frame, asks for the layout in output pixels and maps it back to canvas units.
 */
#include "engine/ui/label.hpp"

#include <cmath>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_mesh.hpp"

namespace engine {

TypeInfo Label::describe() {
    return engine::describe<Label>("Label")
        .inherit(type_of<Graphic>())
        .property("text", &Label::text_data, &Label::set_text)
        .field("font_size", &Label::font_size_)
        .property("alignment", &Label::alignment_name, &Label::set_alignment_name)
        .field("wrap", &Label::wrap_)
        .field("line_spacing", &Label::line_spacing_)
        .field("sprites", &Label::sprites_);
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    items_stale_ = true;
}

std::string Label::alignment_name() const {
    return std::string(text_alignment_name(alignment_));
}

void Label::set_alignment_name(std::string name) {
    auto a = text_alignment_from_name(name);
    // An unknown name throws before alignment_ is touched.
    if (!a)
        throw FieldError("expected an alignment such as \"middle_center\" or \"upper_left\", got \"" + name +
                         "\"");
    alignment_ = *a;
}

Font& Label::font_at(float pixels_per_unit) const {
    // A font_size_ of 36 at 1.5 pixels per unit asks for the 54 pixel font. A result below 1 is
    // raised to 1 by Font::interface().
    return Font::interface(int(std::lround(font_size_ * pixels_per_unit)));
}

const TextLayout& Label::layout_at(float pixels_per_unit) {
    if (items_stale_) {
        items_ = parse_rich_text(text_);
        items_stale_ = false;
        layout_stale_ = true;
    }
    const RectTransform* rect = rect_transform();
    const Vec2 box = rect ? rect->size() * pixels_per_unit : Vec2{};
    const TextLayoutSettings settings{box, wrap_, alignment_, line_spacing_};
    Font& font = font_at(pixels_per_unit);
    // The setters for size, wrap and alignment raise no flag, so their changes are noticed here,
    // against the values last used.
    if (layout_stale_ || font.pixel_size() != laid_out_pixel_size_ || settings.box != laid_out_with_.box ||
        settings.wrap != laid_out_with_.wrap || settings.alignment != laid_out_with_.alignment ||
        settings.line_spacing != laid_out_with_.line_spacing) {
        layout_text(items_, font, sprite_list_aspect(sprites_), settings, layout_);
        laid_out_with_ = settings;
        laid_out_pixel_size_ = font.pixel_size();
        layout_stale_ = false;
    }
    return layout_;
}

void Label::draw(const UiDrawContext& context) {
    const RectTransform* rect = rect_transform();
    if (!rect || color_.a <= 0 || text_.empty()) return;
    const ElementFrame frame = context.frame(transform());
    const float pixels_per_unit = frame.scale();
    // At zero scale there is no size to rasterize at, and 1 / pixels_per_unit below would divide
    // by zero.
    if (pixels_per_unit <= 0) return;
    const TextLayout& layout = layout_at(pixels_per_unit);
    const UiRect r = rect->rect();
    // Layout pixels run from the rect's top-left corner, y down.
    draw_text_mesh(context.painter, font_at(pixels_per_unit), layout, sprites_, color_,
                   frame.down_from({r.min.x, r.max().y}, 1 / pixels_per_unit));
}

}  // namespace engine
