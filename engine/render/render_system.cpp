/*
 * Draws a scene through its cameras and then shows the result. draw_scene refreshes Screen and the
 * statistics, lets the renderers prepare, then passes the cameras one by one to draw_camera, which
 * culls, sorts and draws inside one viewport. present comes last, since other code may still paint
 * through the same painter after draw_scene returns.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_mask.hpp"

namespace engine {

namespace {

// Compares against Screen, so draw_scene must have set the size for this frame first. On a
// 1280x720 output a rect of {0, 0, 1280, 720} passes, while one starting at x = 10 leaves a strip
// uncovered and fails.
bool clears_whole_output(const Camera& camera) {
    if (camera.clear() != CameraClear::solid_color) return false;
    const IntRect r = camera.pixel_rect();
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= Screen::width() && r.y + r.h >= Screen::height();
}

bool prepares(const Renderer& r) {
    return r.prepares();
}

}  // namespace

RenderSystem::RenderSystem(RenderDevice& device, QuadPath quads) : device_(device), painter_(device, quads) {}

// The initialisers depend on the order of the members: owned_device_ is filled before device_
// binds to it, and painter_ is built last and destroyed first.
RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device, QuadPath quads)
    : owned_device_(std::move(device)), device_(*owned_device_), painter_(device_, quads) {}

void RenderSystem::render(Scene& scene) {
    float dt = Engine::has_current() ? float(Engine::current().time().delta) : 0.0f;
    draw_scene(scene, dt);
}

void RenderSystem::draw_scene(Scene& scene, float dt) {
    Screen::set_size(device_.width(), device_.height());
    Screen::set_pixels_per_inch(device_.pixels_per_inch());
    // Reset before the early return below, so a device that draws nothing reports zeros and not an
    // older frame's counts.
    stats_ = {};
    painter_.begin_frame();
    // Where nothing is drawn only the renderers that prepare are visited.
    scene.collect_components(renderers_, false, device_.draws() ? nullptr : prepares);
    std::erase_if(renderers_, [](Renderer* r) { return !r->enabled(); });
    // Done once here and not per camera; with two cameras the renderers would otherwise advance by
    // dt twice.
    for (Renderer* r : renderers_)
        if (r->prepares()) r->prepare(dt);
    if (!device_.draws()) return;

    painter_.set_viewport(nullptr);
    scene.collect_components(cameras_);
    std::erase_if(cameras_, [](Camera* c) { return !c->enabled(); });
    // A lower depth draws first and later cameras paint over it; the stable sort leaves cameras of
    // equal depth in the order they were collected.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    // Black where no camera draws; a first camera that clears the whole output paints over it anyway.
    if (cameras_.empty() || !clears_whole_output(*cameras_.front())) painter_.fill({0, 0, 0, 1});
    for (Camera* camera : cameras_) draw_camera(*camera, renderers_, scene);
    painter_.set_viewport(nullptr);
    stats_.cameras = int(cameras_.size());
    stats_.painter = painter_.stats();
}

void RenderSystem::draw_camera(const Camera& camera, const std::vector<Renderer*>& renderers, Scene& scene) {
    IntRect rect = camera.pixel_rect();
    // A camera without area draws nothing, yet it still counts in stats_.cameras.
    if (rect.w <= 0 || rect.h <= 0) return;
    painter_.set_viewport(&rect);
    if (camera.clear() == CameraClear::solid_color) painter_.fill(camera.background());

    WorldBounds view = camera.view_bounds();
    visible_.clear();
    for (Renderer* r : renderers)
        if (camera.sees_layer(r->object().layer()) && r->bounds().overlaps(view)) visible_.push_back(r);
    struct Key {
        int layer, order;
        float depth;
    };
    // Sort keys are read once per renderer here, not again in each comparison.
    std::vector<std::pair<Key, Renderer*>> keyed;
    keyed.reserve(visible_.size());
    for (Renderer* r : visible_)
        keyed.push_back({{r->sorting_layer_index(), r->sorting_order(), r->transform().position().z}, r});
    // With equal layer and order, z = 5 is drawn before z = 2, which ends up in front. Full ties
    // keep the collected order, so overlapping sprites do not swap from frame to frame.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.layer != b.first.layer) return a.first.layer < b.first.layer;
        if (a.first.order != b.first.order) return a.first.order < b.first.order;
        return a.first.depth > b.first.depth;
    });

    std::vector<std::vector<Vec2>> masks;
    scene.collect_components(masks_);
    for (SpriteMask* m : masks_)
        if (m->enabled() && camera.sees_layer(m->object().layer())) {
            // Fewer than three points enclose no area; a mask without a shape gives an empty
            // outline and is dropped here.
            auto outline = m->world_outline();
            if (outline.size() >= 3) masks.push_back(std::move(outline));
        }
    DrawContext context(camera, painter_, rect, std::move(masks));
    for (auto& [key, r] : keyed) r->draw(context);
    // Must happen before the next camera changes the viewport.
    painter_.flush();
    // Summed over cameras: a renderer drawn by two of them counts twice.
    stats_.renderers_drawn += int(keyed.size());
}

void RenderSystem::present(Scene&) {
    painter_.flush();
    if (!capture_file_.empty()) {
        last_capture_ok_ = device_.capture()->save_png(capture_file_);
        if (!last_capture_ok_) log::error("cannot write the frame to " + capture_file_);
        // Cleared even after a failed write, so one request concerns one frame only.
        capture_file_.clear();
    }
    device_.present();
}

}  // namespace engine
