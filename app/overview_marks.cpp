#include "app/overview_marks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/line_art.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/render_device.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/rich_text.hpp"
#include "game/player/coin.hpp"
#include "game/player/move_controller.hpp"

namespace app {

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kShadow{0.05f, 0.04f, 0.08f, 0.85f};

// How one kind of mark looks: its colour (its labels' too) and its ring, which goes around the thing
// (radius in units) and is never smaller than min_px, so that it shows in a small picture too.
struct Look {
    Color color;
    float radius;
    float min_px;
};
constexpr Look kCoin{{1.0f, 0.82f, 0.2f, 1}, 0.4f, 7};
constexpr Look kStar{{1.0f, 0.24f, 0.95f, 1}, 0.7f, 12};
constexpr Look kCheckpoint{{0.18f, 0.92f, 0.42f, 1}, 0.8f, 12};
constexpr Look kGoal{{1.0f, 0.23f, 0.23f, 1}, 1.4f, 14};

Color faded(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

Mark mark_of(const engine::SceneObject& object) {
    Mark mark{object.name(), object.transform().position2()};
    for (const engine::Renderer* r : object.get_components_in_children<engine::Renderer>(true))
        if (const engine::WorldBounds b = r->bounds(); !b.empty()) mark.top = std::max(mark.top, b.max.y);
    return mark;
}

std::string x_text(float x) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(x * 10) / 10);
    return text;
}

// Text sizes follow the picture, within what stays readable.
engine::GuiStyle label_style(int picture_width) {
    engine::GuiStyle style = engine::GuiStyle::box();
    style.font_size = std::clamp(picture_width / 320, 12, 24);
    style.padding = 3;
    return style;
}

class MarkPainter {
  public:
    explicit MarkPainter(engine::DrawContext& context)
        : context_(context),
          art_(context),
          view_(context.camera().view_bounds()),
          width_(float(context.painter().device().width())),
          height_(float(context.painter().device().height())),
          band_(float(title_band_px(int(width_)))),
          style_(label_style(int(width_))) {}

    // A full-height guide line through the mark's x.
    void guide(const Mark& mark, const Look& look) {
        art_.line({mark.at.x, view_.min.y}, {mark.at.x, view_.max.y}, 2, faded(look.color, 0.55f));
    }

    void ring(const Mark& mark, const Look& look) {
        const float r = ring_radius(look);
        art_.circle(mark.at, r, 6, kShadow);
        art_.circle(mark.at, r, 3, look.color);
    }

    // A star above the ring, where it hides nothing; its top is kStarSignTop ring radii up.
    static constexpr float kStarSignTop = 3.1f;
    void star_sign(const Mark& mark, const Look& look) {
        const Vec2 at = mark.at + Vec2{0, ring_radius(look) * 2.2f};
        const float r = ring_radius(look) * 0.9f;
        art_.star(at, r + art_.units(2), kShadow);
        art_.star(at, r, look.color);
    }

    // A label centred above the mark, clear of what the object draws and of its ring, `rings` ring
    // radii up (or of what is drawn over the ring), kept inside the picture.
    void label(const Mark& mark, const Look& look, const std::string& what, float rings = 1) {
        const std::string text = engine::colored_text(what, look.color) + " x " + x_text(mark.at.x);
        const float above = std::max(mark.at.y + ring_radius(look) * rings, mark.top);
        box_above({mark.at.x, above}, 4, text);
    }

    // Ticks at round x values along the bottom edge, labelled, far enough apart to read.
    void ruler() {
        const float units_per_px = art_.units(1);
        float step = 1;
        for (float s : {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f, 200.0f, 500.0f, 1000.0f}) {
            step = s;
            if (s / units_per_px >= 70) break;
        }
        const float tick = art_.units(10);
        for (float x = std::ceil(view_.min.x / step) * step; x <= view_.max.x; x += step) {
            art_.line({x, view_.min.y}, {x, view_.min.y + tick}, 4, kShadow);
            art_.line({x, view_.min.y}, {x, view_.min.y + tick}, 2, {1, 1, 1, 1});
            box_above({x, view_.min.y}, 12, x_text(x));
        }
    }

    void title(const std::string& text) {
        art_.flush();
        engine::GuiStyle style = style_;
        style.alignment = engine::TextAlignment::middle_left;
        style.padding = 6;
        engine::gui::box({0, 0, width_, band_}, text, style);
    }

    void flush() { art_.flush(); }

  private:
    float ring_radius(const Look& look) const { return std::max(art_.units(look.min_px), look.radius); }

    void box_above(Vec2 at, float lift_px, const std::string& text) {
        art_.flush();
        const Vec2 size = style_.calc_size(text);
        const Vec2 p = context_.to_pixel(at);
        const float x = std::clamp(p.x - size.x / 2, 0.0f, std::max(0.0f, width_ - size.x));
        const float y = std::clamp(p.y - lift_px - size.y, band_, std::max(band_, height_ - size.y));
        engine::gui::box({x, y, size.x, size.y}, text, style_);
    }

    engine::DrawContext& context_;
    engine::LineArt art_;
    engine::WorldBounds view_;
    float width_, height_, band_;
    engine::GuiStyle style_;
};

}  // namespace

int title_band_px(int picture_width) {
    return int(std::ceil(label_style(picture_width).calc_size("Mg").y)) + 6;
}

LevelMarks find_marks(const engine::Scene& scene) {
    LevelMarks marks;
    for (const auto& owned : scene.objects()) {
        const engine::SceneObject& object = *owned;
        if (object.destroying()) continue;
        // Checkpoints are hidden once the player is placed; they are marked all the same.
        if (object.tag() == "Respawn") marks.checkpoints.push_back(mark_of(object));
        if (!object.active_in_hierarchy()) continue;
        if (const auto* pickup = object.get_component<game::coin>()) {
            if (pickup->counts_as_coin()) marks.coins.push_back(mark_of(object));
            if (pickup->counts_as_star()) marks.stars.push_back(mark_of(object));
        }
        if (object.get_component<engine::Collider>() && game::move_controller::is_goal(object))
            marks.goals.push_back(mark_of(object));
    }
    std::stable_sort(marks.checkpoints.begin(), marks.checkpoints.end(),
                     [](const Mark& a, const Mark& b) { return a.at.x < b.at.x; });
    return marks;
}

void draw_marks(engine::DrawContext& context, const LevelMarks& marks, const std::string& title) {
    MarkPainter paint(context);
    // Guides first, so that every ring and label lies over them.
    for (const Mark& m : marks.checkpoints) paint.guide(m, kCheckpoint);
    for (const Mark& m : marks.goals) paint.guide(m, kGoal);
    for (const Mark& m : marks.checkpoints) paint.ring(m, kCheckpoint);
    for (const Mark& m : marks.goals) paint.ring(m, kGoal);
    for (const Mark& m : marks.coins) paint.ring(m, kCoin);
    for (const Mark& m : marks.stars) {
        paint.ring(m, kStar);
        paint.star_sign(m, kStar);
    }
    for (const Mark& m : marks.checkpoints) paint.label(m, kCheckpoint, m.name);
    for (const Mark& m : marks.goals) paint.label(m, kGoal, "goal");
    for (const Mark& m : marks.stars) paint.label(m, kStar, "star", MarkPainter::kStarSignTop);
    paint.ruler();
    paint.title(title);
    paint.flush();
}

}  // namespace app
