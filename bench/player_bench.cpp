// The player playground headless with the blob rolling back and forth over the slopes for 60 s of
// game time: the real-time factor (game seconds per wall-clock second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/registration/register_engine_types.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/register_game_types.hpp"

namespace {

std::unique_ptr<engine::Engine> playground_engine() {
    engine::log::set_enabled(false);
    engine::paths::set_data_dir(WOBBLE_BENCH_DATA_DIR);
    engine::Layers::load(engine::paths::data("layers.json"));
    auto& registry = engine::TypeRegistry::global();
    engine::register_engine_types(registry);
    game::register_game_types(registry);
    registry.reset_all_class_state();
    auto e = std::make_unique<engine::Engine>();
    e->add_system<engine::InputSystem>(engine::InputSystemDesc{.read_devices = false});
    e->add_system<engine::PhysicsSystem>();
    e->add_system<engine::TweenSystem>();
    e->add_system<engine::AudioSystem>(engine::AudioDeviceDesc{.silent = true});
    e->scenes().load_now("playground");
    return e;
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
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        e.reset();
        engine::TypeRegistry::global().reset_all_class_state();
        state.ResumeTiming();
    }
    state.counters["realtime_factor"] = double(state.iterations()) * 60.0 / wall;
}
BENCHMARK(BM_PlaygroundRolling60s)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
