// The game as `wobble --headless` runs it (bench_world: the program's own systems and 1/60 s frames):
// level 1's restart (release of the held copy to the end of the new copy's first frame), the
// real-time factor (game seconds per wall-clock second) of level 1, of the menu and of level 1 with
// 300 more interface elements, some of them moving, and the start-up to the first menu frame.
#include <benchmark/benchmark.h>

#include "bench_world.hpp"
#include "counted.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/level/_game.hpp"
#include "game/menu/_menu.hpp"

namespace {

constexpr int kFrames = 600;

// Runs frames until the held copy is built (it is read on a worker thread).
void until_copy_prepared(engine::Engine& e) {
    e.run_frames(12);
    while (!game::_menu::ao3 || !game::_menu::ao3->prepared()) std::this_thread::yield();
}

void BM_Level1Restart(benchmark::State& state) {
    auto e = bench::headless_game("level001");
    for (auto _ : state) {
        state.PauseTiming();
        until_copy_prepared(*e);
        const engine::Scene* before = &e->scene();
        auto* level = engine::Camera::main(e->scene())->object().get_component<game::_game>();
        state.ResumeTiming();
        level->aktivuj_tuto_scenu();
        while (&e->scene() == before) e->run_frame(1.0 / 60.0);
        e->run_frame(1.0 / 60.0);
    }
    engine::TypeRegistry::global().reset_all_class_state();
}
BENCHMARK(BM_Level1Restart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// 600 frames an iteration, after one second to settle in; `each_frame` runs before every frame.
template <class EachFrame>
void measure_real_time(benchmark::State& state, engine::Engine& e, EachFrame each_frame) {
    e.run_frames(60);
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        const bench::Counted counted;
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = bench::thread_seconds();
        for (int frame = 0; frame < kFrames; ++frame) {
            each_frame(frame);
            e.run_frame(1.0 / 60.0);
        }
        cpu += bench::thread_seconds() - cpu_start;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double game_seconds = double(state.iterations()) * kFrames / 60.0;
    state.counters["realtime_factor"] = game_seconds / wall;
    // The same by the thread's own time, which a busy machine disturbs less.
    state.counters["cpu_realtime_factor"] = game_seconds / cpu;
    bench::count_units(state, double(state.iterations()) * kFrames);
    engine::TypeRegistry::global().reset_all_class_state();
}

void BM_RealTimeFactor(benchmark::State& state, const char* scene) {
    auto e = bench::headless_game(scene);
    measure_real_time(state, *e, [](int) {});
}
BENCHMARK_CAPTURE(BM_RealTimeFactor, level001, "level001")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_RealTimeFactor, menu, "_menu")->Unit(benchmark::kMillisecond)->Iterations(3);

// Level 1 with a canvas of 300 more images in rows; every frame ten of them are moved by hand and
// one row's parent changes size, so the layout of what changed stays in the measure.
void BM_Level1With300InterfaceElements(benchmark::State& state) {
    auto e = bench::headless_game("level001");
    engine::Scene& scene = e->scene();
    engine::SceneObject& canvas = scene.create_object("bench_canvas");
    canvas.add_component<engine::Canvas>();
    std::vector<engine::RectTransform*> rows, elements;
    for (int row = 0; row < 10; ++row) {
        engine::SceneObject& r = scene.create_object("row", &canvas);
        auto& rect = r.add_component<engine::RectTransform>();
        rect.set_anchors({0, 0}, {1, 0});
        rect.set_size_delta({0, 60});
        rect.set_anchored_position({0, 30.0f + 65.0f * float(row)});
        rows.push_back(&rect);
        for (int i = 0; i < 29; ++i) {
            engine::SceneObject& o = scene.create_object("element", &r);
            auto& element = o.add_component<engine::RectTransform>();
            element.set_anchors({float(i) / 29, 0}, {float(i + 1) / 29, 1});
            element.set_size_delta({-4, -4});
            o.add_component<engine::UiImage>();
            elements.push_back(&element);
        }
    }
    measure_real_time(state, *e, [&](int frame) {
        for (int k = 0; k < 10; ++k) {
            engine::Transform& t = elements[std::size_t(frame * 7 + k * 29) % elements.size()]->transform();
            t.set_local_position(t.local_position().xy() + engine::Vec2{0, frame % 2 ? 1.0f : -1.0f});
        }
        rows[std::size_t(frame) % rows.size()]->set_size_delta({frame % 2 ? -10.0f : 0.0f, 60});
    });
}
BENCHMARK(BM_Level1With300InterfaceElements)->Unit(benchmark::kMillisecond)->Iterations(3);

// From nothing to the end of the menu's first frame. The process-wide caches (sprite sheets, sounds)
// are warm after the first iteration; `wobble --headless --scene _menu --frames 1` measures a cold one.
void BM_StartUpToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        const bench::Counted counted;
        auto e = bench::headless_game("_menu");
        e->run_frame(1.0 / 60.0);
        state.PauseTiming();
        e.reset();
        engine::TypeRegistry::global().reset_all_class_state();
        state.ResumeTiming();
    }
    bench::count_units(state, double(state.iterations()));
}
BENCHMARK(BM_StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
