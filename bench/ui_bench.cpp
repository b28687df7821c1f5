// A level's heads-up display and its options panel on one canvas, 40 elements: 30 images (sprites at
// their art size, a filled bar, plain rectangles) and 10 rich-text labels whose text is rewritten every
// frame. Drawn by SDL's software renderer into an offscreen 1280x720 frame; each iteration is one
// frame: clear, layout, draw, flush.
//   /0 playing: the full-screen cover and the panel's dimming background are transparent (as after
//      the level's fade-in), so they cost nothing;
//   /1 paused: the dimming background blends black at half alpha over the whole screen, which on the
//      software renderer is the frame's largest single cost.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

using namespace engine;

SceneObject& element(Scene& scene, SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size) {
    SceneObject& o = scene.create_object(name, &parent);
    auto& rect = o.add_component<RectTransform>();
    rect.set_anchors(anchor, anchor);
    rect.set_pivot(anchor);
    rect.set_size_delta(size);
    rect.set_anchored_position(position);
    return o;
}

UiImage& image(Scene& scene, SceneObject& parent, const std::string& name, const char* sprite, Vec2 anchor,
               Vec2 position, Vec2 size) {
    UiImage& i = element(scene, parent, name, anchor, position, size).add_component<UiImage>();
    i.set_sprite_name(sprite);
    return i;
}

void BM_HudAndMenuCanvas(benchmark::State& state) {
    Engine engine;
    RenderDevice device({.mode = RenderMode::offscreen, .width = 1280, .height = 720});
    if (!device.software()) state.SkipWithError("no software renderer");
    Painter painter(device);
    Screen::set_size(1280, 720);
    Scene& scene = engine.scene();
    SceneObject& canvas = scene.create_object("Canvas");
    canvas.add_component<Canvas>();

    std::vector<Label*> labels;
    const auto label = [&](SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                           Vec2 size) {
        Label& l = element(scene, parent, name, anchor, position, size).add_component<Label>();
        l.set_font_size(40);
        labels.push_back(&l);
    };
    // Heads-up display: three texts, four touch buttons, a pause button.
    label(canvas, "level_txt", {0, 1}, {20, -20}, {300, 60});
    label(canvas, "score_txt", {0, 1}, {20, -80}, {300, 60});
    label(canvas, "stars_txt", {0, 1}, {20, -140}, {300, 60});
    const char* icons[] = {"icon_play", "icon_next", "icon_restart", "icon_home"};
    for (int i = 0; i < 4; ++i) {
        image(scene, canvas, "touch_bg" + std::to_string(i), "button_round", {0, 0}, {40.0f + 150 * i, 40},
              {128, 128});
        image(scene, canvas, "touch_icon" + std::to_string(i), icons[i], {0, 0}, {56.0f + 150 * i, 56},
              {96, 96});
    }
    image(scene, canvas, "pause", "icon_pause", {1, 1}, {-30, -30}, {96, 96});
    // The options panel over a dimmed screen: frame, title, toggles and buttons with captions, a bar.
    UiImage& dim = image(scene, canvas, "options_pozadie", "", {0.5f, 0.5f}, {}, {1280, 720});
    dim.set_color({0, 0, 0, state.range(0) == 1 ? 0.5f : 0.0f});
    SceneObject& panel = image(scene, canvas, "options_menu", "panel", {0.5f, 0.5f}, {}, {512, 384}).object();
    label(panel, "title", {0.5f, 1}, {0, -30}, {600, 60});
    const char* toggles[] = {"icon_music_on", "icon_sound_on", "icon_music_off", "icon_sound_off"};
    for (int i = 0; i < 4; ++i) {
        image(scene, panel, "toggle" + std::to_string(i), "button_round", {0, 1}, {20.0f + 120 * i, -90},
              {128, 128});
        image(scene, panel, "toggle_icon" + std::to_string(i), toggles[i], {0, 1}, {36.0f + 120 * i, -106},
              {96, 96});
    }
    for (int i = 0; i < 4; ++i) {
        SceneObject& button = image(scene, panel, "button" + std::to_string(i), "button", {0, 0},
                                    {-380.0f + 320 * i, -110}, {256, 96})
                                  .object();
        if (i < 2) image(scene, button, "shine", "", {0.5f, 1}, {0, -6}, {150, 8}).set_color({1, 1, 1, 0.3f});
        label(button, "caption", {0.5f, 0.5f}, {}, {160, 50});
    }
    image(scene, panel, "progress_frame", "progress_frame", {0.5f, 0}, {0, 40}, {512, 64});
    UiImage& fill = image(scene, panel, "progress_fill", "progress_fill", {0.5f, 0}, {0, 40}, {512, 64});
    fill.set_fill_method(FillMethod::horizontal);
    image(scene, panel, "star", "star", {1, 1}, {-20, -20}, {96, 96});
    image(scene, panel, "coin", "coin", {0, 1}, {20, -20}, {64, 64});
    label(panel, "hint", {0.5f, 0}, {0, 120}, {480, 50});
    label(canvas, "credits", {1, 0}, {-20, 20}, {400, 50});
    image(scene, canvas, "zakrytie", "", {0.5f, 0.5f}, {}, {1280, 720}).set_color({0, 0, 0, 0});

    int frame = 0;
    const auto rewrite = [&] {
        ++frame;
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->set_text(i % 2 ? "<sprite=1>" + std::to_string(frame + int(i))
                                      : "level " + std::to_string(frame % 20));
        fill.set_fill_amount(float(frame % 100) / 100.0f);
    };
    const auto draw_frame = [&] {
        painter.fill({0.3f, 0.6f, 0.9f, 1});
        UiSystem::layout(scene);
        UiSystem::draw(scene, painter);
        painter.flush();
    };
    for (int i = 0; i < 30; ++i) {  // glyphs rasterized, textures made
        rewrite();
        draw_frame();
    }
    for (auto _ : state) {
        rewrite();
        draw_frame();
    }
    std::vector<Graphic*> graphics;
    collect_graphics(*canvas.get_component<Canvas>(), graphics);
    state.counters["elements"] = double(graphics.size());
    state.counters["labels"] = double(labels.size());
}
BENCHMARK(BM_HudAndMenuCanvas)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
