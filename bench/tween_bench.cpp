// One frame with 10 000 running tweens: moves, scales and turns on as many objects, each eased and
// ping-ponging for ever. The frame has no behaviours or other systems, so its cost is the tween stage.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tweens.hpp"

namespace {

namespace tween = engine::tween;

engine::Tween start_one(engine::SceneObject& o, int i) {
    float target = static_cast<float>(i % 17);
    switch (i % 4) {
        case 0:
            return tween::move_local(o, engine::Vec3{target, 1, 0}, 0.5 + (i % 7) * 0.1);
        case 1:
            return tween::move(o, engine::Vec2{1, target}, 0.7);
        case 2:
            return tween::scale(o, 1.5f, 0.3 + (i % 5) * 0.1);
        default:
            return tween::rotate_by(o, 360, 1.2);
    }
}

void BM_FrameWith10000Tweens(benchmark::State& state) {
    engine::Engine engine;
    auto& tweens = engine.add_system<engine::TweenSystem>();
    constexpr int kTweens = 10000;
    constexpr int kEases = static_cast<int>(engine::Ease::in_out_bounce) + 1;
    for (int i = 0; i < kTweens; ++i) {
        auto& o = engine.scene().create_object("o" + std::to_string(i));
        start_one(o, i).ease(static_cast<engine::Ease>(i % kEases)).ping_pong();
    }
    engine.run_frames(2);  // every tween has started
    for (auto _ : state) engine.run_frame(1.0 / 60.0);
    if (tweens.count() != kTweens) state.SkipWithError("tweens ended early");
    state.counters["tweens"] = static_cast<double>(tweens.count());
}
BENCHMARK(BM_FrameWith10000Tweens)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
