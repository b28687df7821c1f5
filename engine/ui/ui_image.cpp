/*
 * Draws a sprite, or a plain colour when there is none, over an element's rectangle, in whole or
 * in part. draw picks one of three routes: nine stretched pieces when a sprite has a border, a
 * single quad or rectangle fill for whole and straight fills, and a triangle fan for a partial
 * radial one. The last two take their shape from fill_polygon, which works in a unit square with y
 * up, while sheets and quads run top-down, hence the repeated 1 - y. The sprite is looked up by
 * name on first use and remembered.
 */
#include "engine/ui/ui_image.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {

// Indexed by FillMethod in both directions, so the order must match the enum.
constexpr std::array<const char*, 4> kFillNames = {"none", "horizontal", "vertical", "radial"};

// A point of the unit square (0..1 both ways, y up) where a ray from the centre at `degrees`
// (counter-clockwise from +x) leaves it.
Vec2 square_exit(float degrees) {
    // The longer component of the direction meets an edge first, so the ray is scaled until that
    // one reaches 0.5. At 0 degrees this gives (1, 0.5), at 45 degrees the corner (1, 1). The
    // divisor stays near 0.7 or above, so it is never zero.
    const Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vec2{0.5f, 0.5f} + d * t;
}

// The filled part as a polygon in unit-square coordinates (a fan around the first point for radial).
std::vector<Vec2> fill_polygon(FillMethod method, float amount, int origin, bool clockwise) {
    // Rectangles list the lower-left corner first and the upper-right third; draw reads them by
    // those positions.
    if (method == FillMethod::none || amount >= 1) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (method == FillMethod::horizontal) {
        // Origin 1 fills from the right, any other value from the left: an amount of 0.25 covers
        // 0.75 to 1 or 0 to 0.25.
        const float a = origin == 1 ? 1 - amount : 0, b = origin == 1 ? 1 : amount;
        return {{a, 0}, {b, 0}, {b, 1}, {a, 1}};
    }
    if (method == FillMethod::vertical) {
        const float a = origin == 1 ? 1 - amount : 0, b = origin == 1 ? 1 : amount;
        return {{0, a}, {1, a}, {1, b}, {0, b}};
    }
    // Radial: start direction bottom, right, top, left; sweep by amount x 360 degrees.
    const float start = -90.0f + 90.0f * float(origin % 4);
    const float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
    const float end = start + sweep;
    std::vector<float> corners;  // the square's corners (45 + k x 90 degrees) the sweep passes
    // The range spans more than a full turn either way from each start direction. The strict
    // comparisons skip a corner that is itself the start or end, which the fan adds anyway. A
    // quarter from the bottom, counter-clockwise, runs from -90 to 0 and passes -45, giving the
    // centre, (0.5, 0), (1, 0) and (1, 0.5).
    for (int k = -8; k <= 8; ++k) {
        const float c = 45.0f + 90.0f * float(k);
        if (c > std::min(start, end) && c < std::max(start, end)) corners.push_back(c);
    }
    // Corners were gathered by rising angle, but a clockwise sweep meets them in falling order.
    if (clockwise) std::reverse(corners.begin(), corners.end());
    std::vector<Vec2> fan{{0.5f, 0.5f}, square_exit(start)};
    for (float c : corners) fan.push_back(square_exit(c));
    fan.push_back(square_exit(start + sweep));
    return fan;
}

}  // namespace

TypeInfo UiImage::describe() {
    // The properties go through setters that check the value or clear the remembered sprite; the
    // two fill fields are written directly.
    return engine::describe<UiImage>("UiImage")
        .inherit(type_of<Graphic>())
        .property("sprite", &UiImage::sprite_data, &UiImage::set_sprite_name)
        .property("fill_method", &UiImage::fill_method_name, &UiImage::set_fill_method_name)
        .property("fill_amount", &UiImage::fill_amount, &UiImage::set_fill_amount)
        .field("fill_origin", &UiImage::fill_origin_)
        .field("fill_clockwise", &UiImage::fill_clockwise_)
        .property("border", &UiImage::border_data, &UiImage::set_border);
}

void UiImage::set_border(std::vector<float> border) {
    // Empty means no border. A wrong count throws before the stored border is touched.
    if (!border.empty() && border.size() != 4)
        throw FieldError("a border is [left, bottom, right, top] in pixels");
    border_ = std::move(border);
}

void UiImage::set_sprite_name(std::string name) {
    sprite_name_ = std::move(name);
    // Forces a new lookup on next use; without it the old sprite would still be drawn.
    sprite_looked_up_ = false;
}

const Sprite* UiImage::sprite() const {
    if (!sprite_looked_up_) {
        sprite_ = sprite_name_.empty() ? nullptr : SpriteLibrary::global().find(sprite_name_);
        // A failed lookup is remembered as well, so a missing sprite is not searched for on every
        // draw.
        sprite_looked_up_ = true;
    }
    return sprite_;
}

std::string UiImage::fill_method_name() const {
    return kFillNames[std::size_t(fill_method_)];
}

void UiImage::set_fill_method_name(std::string name) {
    for (std::size_t i = 0; i < kFillNames.size(); ++i)
        if (name == kFillNames[i]) {
            fill_method_ = FillMethod(i);
            return;
        }
    // Reached when no name matched, with the fill method left as it was.
    throw FieldError("expected \"none\", \"horizontal\", \"vertical\" or \"radial\", got \"" + name + "\"");
}

void UiImage::draw(const UiDrawContext& context) {
    const RectTransform* rect_transform_ = rect_transform();
    if (!rect_transform_ || color_.a <= 0 || (fill_method_ != FillMethod::none && fill_amount_ <= 0)) return;
    const UiRect rect = rect_transform_->rect();
    const ElementFrame frame = context.frame(transform());
    const Sprite* s = sprite();
    const Image* image = s ? &s->sheet->image() : &white_image();
    const IntRect source = s ? s->rect : IntRect{0, 0, image->width(), image->height()};
    // A bordered sprite is drawn whole, whatever the fill method and amount are.
    if (s && !border_.empty()) {
        draw_sliced(context, *s, rect);
        return;
    }
    const std::vector<Vec2> polygon = fill_polygon(fill_method_, fill_amount_, fill_origin_, fill_clockwise_);

    if (fill_method_ != FillMethod::radial || fill_amount_ >= 1) {
        // A rectangle: one quad of the part of the sprite that shows (the cheapest draw on every renderer).
        const Vec2 lo = polygon[0], hi = polygon[2];  // unit-square corners, y up
        // Cuts the source to match the visible part: a sprite 64 pixels wide, filled 0.25 from the
        // left, uses its first 16 columns. At least one pixel is kept, so a very small amount
        // still has something to sample.
        const IntRect part{source.x + int(std::lround(lo.x * float(source.w))),
                           source.y + int(std::lround((1 - hi.y) * float(source.h))),
                           std::max(1, int(std::lround((hi.x - lo.x) * float(source.w)))),
                           std::max(1, int(std::lround((hi.y - lo.y) * float(source.h))))};
        const DownFrame down = frame.down_from({rect.min.x, rect.max().y});
        // A plain colour needs no texture while it is upright; a turned or mirrored one goes on to
        // the quad.
        if (!s && down.axis_aligned()) {
            fill_output_rect(context.painter, down.map({lo.x * rect.size.x, (1 - hi.y) * rect.size.y}),
                             down.map({hi.x * rect.size.x, (1 - lo.y) * rect.size.y}), color_);
            return;
        }
        context.painter.quad(down.quad(image, part, {lo.x * rect.size.x, (1 - hi.y) * rect.size.y},
                                       {(hi.x - lo.x) * rect.size.x, (hi.y - lo.y) * rect.size.y}, color_));
        return;
    }
    // Texture coordinates are fractions of the whole sheet, not of the sprite's own rectangle.
    const Vec2 image_size{float(image->width()), float(image->height())};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(polygon.size());
    for (Vec2 p : polygon) {
        // The sprite rect runs top-down in its sheet.
        const Vec2 uv{(float(source.x) + p.x * float(source.w)) / image_size.x,
                      (float(source.y) + (1 - p.y) * float(source.h)) / image_size.y};
        vertices.push_back(
            ui_vertex(frame.map(rect.min + Vec2{p.x * rect.size.x, p.y * rect.size.y}), color_, uv));
    }
    std::vector<int> indices;
    // Each triangle shares vertex 0, the centre: four vertices give (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < int(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    context.painter.mesh(image, vertices, indices);
}

void UiImage::draw_sliced(const UiDrawContext& context, const Sprite& sprite, const UiRect& rect) const {
    // Borders shrink alike when the rect is smaller than they are.
    const float fit_x = std::min(1.0f, rect.size.x / std::max(1e-3f, border_[0] + border_[2]));
    const float fit_y = std::min(1.0f, rect.size.y / std::max(1e-3f, border_[1] + border_[3]));
    // Columns and rows, left to right and top to bottom: in canvas units and in sprite pixels.
    const float xs[4] = {0, border_[0] * fit_x, rect.size.x - border_[2] * fit_x, rect.size.x};
    // Rows run from the top, so the top border, index 3, comes before the bottom one, index 1.
    const float ys[4] = {0, border_[3] * fit_y, rect.size.y - border_[1] * fit_y, rect.size.y};
    // Source cuts ignore the shrink factor, so a squeezed border still shows its full artwork,
    // only smaller.
    const int sx[4] = {0, int(border_[0]), sprite.rect.w - int(border_[2]), sprite.rect.w};
    const int sy[4] = {0, int(border_[3]), sprite.rect.h - int(border_[1]), sprite.rect.h};
    const DownFrame down = context.frame(transform()).down_from({rect.min.x, rect.max().y});
    const Image* image = &sprite.sheet->image();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const IntRect part{sprite.rect.x + sx[column], sprite.rect.y + sy[row],
                               sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const Vec2 size{xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Skips pieces with no area, such as the middle column when the borders fill the whole
            // width.
            if (part.w <= 0 || part.h <= 0 || size.x <= 0 || size.y <= 0) continue;
            context.painter.quad(down.quad(image, part, {xs[column], ys[row]}, size, color_));
        }
}

}  // namespace engine
