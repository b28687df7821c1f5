// Level 1 headless: the restart (release of the held copy to the end of the new copy's first frame)
// and the real-time factor of plain play (game seconds per wall-clock second).
#include <benchmark/benchmark.h>

#include "bench_world.hpp"

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/registration/register_engine_types.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/level/_game.hpp"
#include "game/menu/_menu.hpp"
#include "game/register_game_types.hpp"

namespace {

std::unique_ptr<engine::Engine> level_engine() {
    return bench::headless_game("level001");
}

// Runs frames until the held copy is built (it is read on a worker thread).
void until_copy_prepared(engine::Engine& e) {
    e.run_frames(12);
    while (!game::_menu::ao3 || !game::_menu::ao3->prepared()) std::this_thread::yield();
}

void BM_Level1Restart(benchmark::State& state) {
    auto e = level_engine();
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

void BM_Level1RealTimeFactor(benchmark::State& state) {
    auto e = level_engine();
    e->run_frames(60);
    constexpr int kFrames = 600;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        e->run_frames(kFrames);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["realtime_factor"] = double(state.iterations()) * kFrames / 60.0 / wall;
    engine::TypeRegistry::global().reset_all_class_state();
}
BENCHMARK(BM_Level1RealTimeFactor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
