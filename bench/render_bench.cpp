// Drawing with SDL's software renderer at 1280x720: a level-like frame (soft body, 300 sprites, one in
// eight of them turned, some 4600 terrain triangles (more than a level's 2000), two cameras, 200
// particles) through the render system, and level 1 as the game draws it, each against the same SDL
// calls replayed in a plain loop; and 300 sprites drawn one SDL_RenderCopyEx each against one merged
// SDL_RenderGeometry call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <SDL.h>

#include "bench_world.hpp"
#include "counted.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_call_log.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;
const char* const kSprites[] = {"coin_0", "crate", "star", "spike", "checkpoint", "eye", "saw"};

std::unique_ptr<RenderDevice> software_device() {
    RenderDeviceDesc desc;
    desc.mode = RenderMode::offscreen;
    desc.width = kWidth;
    desc.height = kHeight;
    return std::make_unique<RenderDevice>(desc);
}

// The frame's content, built once.
struct Level {
    Scene scene{"render_bench"};
    Terrain* ground = nullptr;
    ParticleSystem* particles = nullptr;
    SoftBody* jelly = nullptr;

    Level() {
        Layers::load(std::string(WOBBLE_BENCH_DATA_DIR) + "/layers.json");
        Screen::set_size(kWidth, kHeight);
        SceneObject& main = scene.create_object("main_camera");
        main.transform().set_position(Vec3{0, 0, -10});
        auto& main_cam = main.add_component<Camera>();
        main_cam.set_depth(1);
        main_cam.set_clear(CameraClear::depth_only);
        main_cam.set_culling_mask(kAllLayers & ~Layers::mask({"pozadie"}));
        SceneObject& back = scene.create_object("back_camera");
        back.transform().set_position(Vec3{0, 0, -10});
        auto& back_cam = back.add_component<Camera>();
        back_cam.set_culling_mask(Layers::mask({"pozadie"}));
        // 300 sprites: 20 behind on the back camera, 280 over the level.
        for (int i = 0; i < 300; ++i) {
            SceneObject& o = scene.create_object("sprite");
            float x = -8.5f + float(i % 25) * 0.7f, y = -3.5f + float(i / 25) * 0.65f;
            o.transform().set_position(Vec2{x, y});
            // As in a level, a few pieces are turned (saws, tilted crates); most stand upright.
            if (i % 8 == 0) o.transform().set_rotation(float(i * 7 % 360));
            if (i < 20) o.set_layer(Layers::index("pozadie"));
            o.add_component<SpriteRenderer>().set_sprite_name(kSprites[i % 7]);
        }
        SceneObject& g = scene.create_object("ground");
        ground = &g.add_component<Terrain>();
        ground->closed = true;
        ground->set_fill_name("fill_soil");
        ground->set_edge_name("edge_grass");
        for (int k = 0; k <= 400; ++k) {
            float x = -9 + 18 * float(k) / 400;
            ground->add_point({x, -2 + 0.5f * std::sin(x * 1.7f)});
        }
        ground->add_point({9, -5});
        ground->add_point({-9, -5});
        ground->rebuild();
        SceneObject& p = scene.create_object("particles");
        particles = &p.add_component<ParticleSystem>();
        particles->burst = 200;
        particles->rate = 0;
        particles->max_particles = 200;
        particles->start_lifetime = {1000, 1000};
        particles->speed = {0, 0};
        particles->radius = 4;
        particles->size = {0.1f, 0.2f};
        particles->play();
        particles->prepare(0);
        SceneObject& j = scene.create_object("jelly");
        j.transform().set_position(Vec2{0, 1});
        jelly = &j.add_component<SoftBody>();
    }
    int terrain_triangles() const {
        return ground->fill_mesh().triangle_count() + ground->edge_mesh().triangle_count();
    }
};

void BM_LevelFrameRenderSystem(benchmark::State& state) {
    Level level;
    auto device = software_device();
    RenderSystem system(*device);
    for (auto _ : state) {
        system.draw_scene(level.scene, 0);
        system.painter().flush();
        benchmark::DoNotOptimize(device->sdl());
    }
    state.counters["terrain_triangles"] = level.terrain_triangles();
    state.counters["particles"] = level.particles->particle_count();
    state.counters["renderers"] = system.stats().renderers_drawn;
}
BENCHMARK(BM_LevelFrameRenderSystem)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The SDL calls the render system made for one of those frames, made again in a plain loop: what
// the engine adds to the cost of its own calls.
void BM_LevelFrameReplayedCalls(benchmark::State& state) {
    Level level;
    auto device = software_device();
    RenderSystem system(*device);
    // Scaled copies and terrain pictures are made on the second frame that needs them.
    for (int warm_up = 0; warm_up < 3; ++warm_up) system.draw_scene(level.scene, 0);
    DrawCallLog log;
    system.painter().set_log(&log);
    system.draw_scene(level.scene, 0);
    system.painter().flush();
    system.painter().set_log(nullptr);
    for (auto _ : state) {
        log.replay(device->sdl());
        benchmark::DoNotOptimize(device->sdl());
    }
    state.counters["calls"] = double(log.calls.size());
}
BENCHMARK(BM_LevelFrameReplayedCalls)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Level 1 as the game draws it (bench_world with the offscreen device) at frame 300: the render and
// interface stages of one frame, against the same SDL calls replayed.
struct DrawnLevel {
    std::unique_ptr<Engine> game = bench::headless_game("level001", true);
    RenderSystem& render = *game->system<RenderSystem>();
    UiSystem& ui = *game->system<UiSystem>();

    DrawnLevel() { game->run_frames(300); }
    ~DrawnLevel() { TypeRegistry::global().reset_all_class_state(); }
    void draw() {
        render.render(game->scene());
        ui.render(game->scene());
        ui.present(game->scene());
        render.painter().flush();
    }
};

void BM_Level1DrawnFrame(benchmark::State& state) {
    DrawnLevel level;
    for (auto _ : state) {
        const bench::Counted counted;
        level.draw();
    }
    bench::count_units(state, double(state.iterations()));
}
BENCHMARK(BM_Level1DrawnFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Level1DrawnFrameReplayedCalls(benchmark::State& state) {
    DrawnLevel level;
    DrawCallLog log;
    level.render.painter().set_log(&log);
    level.draw();
    level.render.painter().set_log(nullptr);
    SDL_Renderer* r = level.render.device().sdl();
    for (auto _ : state) {
        const bench::Counted counted;
        log.replay(r);
    }
    bench::count_units(state, double(state.iterations()));
    state.counters["calls"] = double(log.calls.size());
}
BENCHMARK(BM_Level1DrawnFrameReplayedCalls)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 300 rotated sprites through the painter, one way or the other.
void sprites_300(benchmark::State& state, QuadPath path) {
    auto device = software_device();
    Painter painter(*device, path);
    const Sprite& coin = SpriteLibrary::global().require("coin_0");
    for (auto _ : state) {
        painter.fill({0, 0, 0, 1});
        for (int i = 0; i < 300; ++i) {
            SpriteQuad q;
            q.image = &coin.sheet->image();
            q.source = coin.rect;
            q.x = float(i % 25) * 50;
            q.y = float(i / 25) * 55;
            q.w = q.h = 64;
            q.centre_x = q.centre_y = 32;
            q.angle = float(i * 7 % 360);
            painter.quad(q);
        }
        painter.flush();
    }
}
void BM_Software300SpritesCopyEach(benchmark::State& state) {
    sprites_300(state, QuadPath::copy_each);
}
void BM_Software300SpritesOneGeometry(benchmark::State& state) {
    sprites_300(state, QuadPath::geometry);
}
BENCHMARK(BM_Software300SpritesCopyEach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Software300SpritesOneGeometry)->Unit(benchmark::kMillisecond);

}  // namespace
