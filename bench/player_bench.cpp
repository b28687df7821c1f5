// The player playground as `wobble --headless` runs it, with the blob rolling back and forth over the slopes
// for 60 s of game time: the real-time factor (game seconds per wall-clock second).
#include <benchmark/benchmark.h>

#include "bench_world.hpp"
#include "counted.hpp"

#include <chrono>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input_system.hpp"

namespace {

std::unique_ptr<engine::Engine> playground_engine() {
    return bench::headless_game("playground");
}

void BM_PlaygroundRolling60s(benchmark::State& state) {
    constexpr int kFrames = 60 * 60;
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = playground_engine();
        auto& input = *e->system<engine::InputSystem>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        {
            const bench::Counted counted;
            // Right for 3 s, then left for 3 s, with a jump now and then: up the slope and back.
            for (int frame = 0; frame < kFrames; ++frame) {
                const int phase = frame % 360;
                auto key = [&input](engine::Key k, bool down) { input.inject(engine::KeyEvent{k, down}); };
                if (phase == 0) {
                    key(engine::Key::left, false);
                    key(engine::Key::right, true);
                } else if (phase == 180) {
                    key(engine::Key::right, false);
                    key(engine::Key::left, true);
                } else if (phase == 100 || phase == 130) {
                    key(engine::Key::up, phase == 100);
                }
                e->run_frame(1.0 / 60.0);
            }
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        e.reset();
        engine::TypeRegistry::global().reset_all_class_state();
        state.ResumeTiming();
    }
    state.counters["realtime_factor"] = double(state.iterations()) * 60.0 / wall;
    bench::count_units(state, double(state.iterations()) * kFrames);
}
BENCHMARK(BM_PlaygroundRolling60s)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
