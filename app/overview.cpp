/*
 * Runs one frame of the loaded scene, measures what its main camera can draw, and renders that
 * area into an offscreen picture saved as PNG. The measured area sets the scale and size of the
 * picture, and room for a title is added above it before the camera is fitted. The marks and the
 * title go over the finished scene and are flushed before the capture. The scene's cameras are
 * changed on the way and not put back, so the scene is not fit for play afterwards.
 */
#include "app/overview.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/overview_marks.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/gui.hpp"

namespace app {
namespace {

// Art is made at 100 pixels per unit: a short level is not blown up past it.
constexpr float kArtPixelsPerUnit = 100;

// The flag tells whether the sides come from the two border objects or from whatever is drawn.
struct Extent {
    engine::WorldBounds area;
    bool from_borders = false;
};

// A missing border gives no value, which keeps it apart from a border standing at x 0.
std::optional<float> border_x(const engine::Scene& scene, const char* name) {
    const engine::SceneObject* border = scene.find(name, true);
    if (!border) return std::nullopt;
    return border->transform().position().x;
}

// Between the borders, as high and as deep as anything the camera draws there.
Extent level_extent(const engine::Camera& camera, const engine::Scene& scene) {
    const std::optional<float> left = border_x(scene, "border_left");
    const std::optional<float> right = border_x(scene, "border_right");
    Extent extent;
    // Both borders must exist and stand in order; otherwise everything drawn decides the width,
    // and the title says so.
    extent.from_borders = left && right && *left < *right;
    for (const engine::Renderer* r : scene.find_components<engine::Renderer>()) {
        // Pieces the camera would not draw must not enlarge the picture.
        if (!r->enabled() || !camera.sees_layer(r->object().layer())) continue;
        const engine::WorldBounds b = r->bounds();
        if (b.empty()) continue;
        // Only a piece wholly outside is skipped. With borders at 0 and 50, one from -5 to 3 still
        // counts towards the height, and its overhang is cut off below.
        if (extent.from_borders && (b.max.x < *left || b.min.x > *right)) continue;
        extent.area.add(b.min);
        extent.area.add(b.max);
    }
    // With nothing drawn the area stays empty, so that write_overview can refuse it.
    if (extent.from_borders && !extent.area.empty()) {
        extent.area.min.x = *left;
        extent.area.max.x = *right;
    }
    return extent;
}

struct Picture {
    int width = 1, height = 1;
    engine::WorldBounds view;  // the level's area with the title band above it
};

Picture picture_of(const engine::WorldBounds& area, int max_width) {
    // Both sides must be above zero, as they are divisors below; write_overview checks this. The
    // smallest scale wins: at 8192 pixels a level 200 units wide gets 40.96 per unit, and one 40
    // wide is held at 100 and comes out 4000 wide, unless the height asks for less.
    const engine::Vec2 size = area.size();
    const float per_unit =
        std::min({float(max_width) / size.x, float(kOverviewMaxWidth) / size.y, kArtPixelsPerUnit});
    Picture p;
    p.width = std::max(1, int(std::lround(size.x * per_unit)));
    // The band's height depends on the width, so the width has to be settled first.
    const int band = title_band_px(p.width);
    p.height = std::max(1, int(std::lround(size.y * per_unit))) + band;
    p.view = area;
    // The band is turned back into world units so that view and picture keep the same proportions:
    // 80 pixels at 40 per unit raise the top by 2 units.
    p.view.max.y += float(band) / per_unit;
    return p;
}

std::string title_of(const engine::Scene& scene, const Extent& extent, const LevelMarks& marks) {
    char text[256];
    const auto plural = [](std::size_t n) { return n == 1 ? "" : "s"; };
    // A text longer than the buffer is cut at 255 characters, still properly ended.
    std::snprintf(text, sizeof text, "%s   x %g to %g%s   %zu coin%s   %zu star%s   %zu checkpoint%s   %s",
                  scene.name().c_str(), double(extent.area.min.x), double(extent.area.max.x),
                  extent.from_borders ? "" : " (no borders: all that is drawn)", marks.coins.size(),
                  plural(marks.coins.size()), marks.stars.size(), plural(marks.stars.size()),
                  marks.checkpoints.size(), plural(marks.checkpoints.size()),
                  marks.goals.empty() ? "NO GOAL" : "goal");
    return text;
}

// The chosen camera alone, over the whole area, on the picture's own surface.
void frame_camera(engine::Camera& camera, const engine::Scene& scene, const engine::WorldBounds& area) {
    // Other cameras are switched off so that they do not draw into the picture too.
    for (engine::Camera* other : scene.find_components<engine::Camera>())
        if (other != &camera) other->set_enabled(false);
    const engine::Vec2 centre = area.center();
    // Only x and y move; the camera keeps its depth.
    camera.transform().set_position(engine::Vec3{centre.x, centre.y, camera.transform().position().z});
    camera.transform().set_rotation(0);
    // The size is half the visible height: a view 20 units tall gives 10.
    camera.set_orthographic_size(area.size().y / 2);
    camera.set_viewport({0, 0}, {1, 1});
}

}  // namespace

int write_overview(engine::Engine& engine, const Options& options) {
    // The first frame places the player and runs every piece's first set-up, as a player first sees it.
    engine.run_frame(1.0 / 60.0);
    engine::Scene& scene = engine.scene();
    engine::Camera* camera = engine::Camera::main(scene);
    if (!camera) {
        std::fprintf(stderr, "wobble: %s has no camera to draw an overview with\n", scene.file().c_str());
        return 1;
    }
    const Extent extent = level_extent(*camera, scene);
    // A flat area is refused along with an empty one, because picture_of divides by both sides.
    if (extent.area.empty() || extent.area.size().x <= 0 || extent.area.size().y <= 0) {
        std::fprintf(stderr, "wobble: %s: its camera draws nothing to make an overview of\n",
                     scene.file().c_str());
        return 1;
    }
    const LevelMarks marks = find_marks(scene);
    const Picture size = picture_of(extent.area, std::min(options.overview_width, kOverviewMaxWidth));

    // This device is separate from the engine's own, since the picture's size is known only after
    // measuring.
    engine::RenderDevice device(
        {.mode = engine::RenderMode::offscreen, .width = size.width, .height = size.height});
    engine::RenderSystem render(device);
    frame_camera(*camera, scene, size.view);
    render.draw_scene(scene, 0);

    engine::Painter& painter = render.painter();
    painter.set_viewport(nullptr);
    engine::DrawContext context(*camera, painter, {0, 0, size.width, size.height}, {});
    engine::gui::begin(painter);
    draw_marks(context, marks, title_of(scene, extent, marks));
    engine::gui::end();
    // Flushed before the capture, so that the marks and the title are in the saved picture.
    painter.flush();
    if (!device.capture()->save_png(options.overview)) {
        std::fprintf(stderr, "wobble: cannot write %s\n", options.overview.c_str());
        return 1;
    }
    // The scale printed is worked out from the rounded width, so it can differ slightly from the
    // one used.
    std::printf("overview of %s: %dx%d px, %.1f px per unit, x %g to %g -> %s\n", scene.name().c_str(),
                size.width, size.height, double(size.width) / double(extent.area.size().x),
                double(extent.area.min.x), double(extent.area.max.x), options.overview.c_str());
    return 0;
}

}  // namespace app
