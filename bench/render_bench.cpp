// Drawing with SDL's software renderer at 1280x720: a level-like frame (soft body, 300 sprites, one in
// eight of them turned, some 4600 terrain triangles (more than a level's 2000), two cameras, 200
// particles) through the render system, against a plain SDL
// loop drawing the same content in its cheapest form; and 300 sprites drawn one SDL_RenderCopyEx each
// against one merged SDL_RenderGeometry call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/softbody/soft_body.hpp"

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
        benchmark::DoNotOptimize(device->sdl());
    }
    state.counters["terrain_triangles"] = level.terrain_triangles();
    state.counters["particles"] = level.particles->particle_count();
    state.counters["renderers"] = system.stats().renderers_drawn;
}
BENCHMARK(BM_LevelFrameRenderSystem)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same picture from precomputed vertices and rects: per-sprite SDL_RenderCopyEx, one
// SDL_RenderGeometry each for the terrain's fill and edge, the particles and the soft body.
void BM_LevelFramePlainSdl(benchmark::State& state) {
    Level level;
    auto device = software_device();
    SDL_Renderer* r = device->sdl();
    const float ppu = kHeight / 10.0f;  // orthographic size 5
    auto to_px = [&](Vec2 w) { return SDL_FPoint{kWidth / 2.0f + w.x * ppu, kHeight / 2.0f - w.y * ppu}; };
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        SDL_FPoint centre;
    };
    std::vector<Copy> back_copies, copies;
    for (SpriteRenderer* s : level.scene.find_components<SpriteRenderer>()) {
        const Sprite& sp = *s->sprite();
        float w = sp.rect.w / sp.ppu * ppu, h = sp.rect.h / sp.ppu * ppu;
        SDL_FPoint at = to_px(s->transform().position2());
        SDL_FPoint centre{sp.pivot.x * w, (1 - sp.pivot.y) * h};
        Copy c{device->texture(sp.sheet->image()),
               {sp.rect.x, sp.rect.y, sp.rect.w, sp.rect.h},
               {at.x - centre.x, at.y - centre.y, w, h},
               -double(s->transform().rotation()),
               centre};
        (s->object().layer() == Layers::index("pozadie") ? back_copies : copies).push_back(c);
    }
    auto mesh = [&](const LocalMesh& m, const Sprite* sprite, std::vector<SDL_Vertex>& out) {
        const Image& im = sprite->sheet->image();
        for (const auto& v : m.vertices)
            out.push_back({to_px(v.position),
                           {255, 255, 255, 255},
                           {clamp01((sprite->rect.x + v.uv.x * sprite->rect.w) / im.width()),
                            clamp01((sprite->rect.y + v.uv.y * sprite->rect.h) / im.height())}});
    };
    std::vector<SDL_Vertex> fill, edge, dots, body;
    mesh(level.ground->fill_mesh(), SpriteLibrary::global().find("fill_soil"), fill);
    mesh(level.ground->edge_mesh(), SpriteLibrary::global().find("edge_grass"), edge);
    std::vector<int> dot_indices, body_indices;
    for (int i = 0; i < 200; ++i) {
        Vec2 c{-4 + float(i % 20) * 0.4f, float(i / 20) * 0.4f};
        int base = int(dots.size());
        for (Vec2 d : {Vec2{-0.07f, 0.07f}, Vec2{0.07f, 0.07f}, Vec2{0.07f, -0.07f}, Vec2{-0.07f, -0.07f}})
            dots.push_back({to_px(c + d), {255, 255, 255, 200}, {0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) dot_indices.push_back(base + k);
    }
    const Sprite* body_sprite = SpriteLibrary::global().find("body");
    const Image& body_image = body_sprite->sheet->image();
    auto body_uv = [&](float u, float v) {
        return SDL_FPoint{(body_sprite->rect.x + u * body_sprite->rect.w) / body_image.width(),
                          (body_sprite->rect.y + v * body_sprite->rect.h) / body_image.height()};
    };
    body.push_back({to_px({0, 1}), {255, 255, 255, 255}, body_uv(0.5f, 0.5f)});
    for (int i = 0; i < 48; ++i) {
        float a = float(i) / 48 * 2 * kPi;
        body.push_back({to_px(Vec2{0, 1} + Vec2{std::cos(a), std::sin(a)} * 0.62f),
                        {255, 255, 255, 255},
                        body_uv(0.5f + 0.5f * std::cos(a), 0.5f - 0.5f * std::sin(a))});
        body_indices.insert(body_indices.end(), {0, 1 + i, 1 + (i + 1) % 48});
    }
    std::vector<int> fill_indices = level.ground->fill_mesh().indices,
                     edge_indices = level.ground->edge_mesh().indices;
    SDL_Texture* soil = device->texture(SpriteLibrary::global().find("fill_soil")->sheet->image());
    SDL_Texture* grass = device->texture(SpriteLibrary::global().find("edge_grass")->sheet->image());
    SDL_Texture* jelly = device->texture(body_image);
    auto copy_all = [&](const std::vector<Copy>& list) {
        for (const Copy& c : list)
            SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, &c.centre, SDL_FLIP_NONE);
    };
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
        SDL_RenderClear(r);
        copy_all(back_copies);
        SDL_RenderGeometry(r, soil, fill.data(), int(fill.size()), fill_indices.data(),
                           int(fill_indices.size()));
        SDL_RenderGeometry(r, grass, edge.data(), int(edge.size()), edge_indices.data(),
                           int(edge_indices.size()));
        copy_all(copies);
        SDL_RenderGeometry(r, jelly, body.data(), int(body.size()), body_indices.data(),
                           int(body_indices.size()));
        SDL_RenderGeometry(r, nullptr, dots.data(), int(dots.size()), dot_indices.data(),
                           int(dot_indices.size()));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_LevelFramePlainSdl)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
