// Scene loading, copying and held-load activation for a level-sized scene of 2000 objects.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/core/type_registry.hpp"

namespace {

// A component with a number, a counter and an object reference, so loading and copying deal with
// plain fields as well as links between objects.
class BenchBehaviour : public engine::Behaviour {
  public:
    float speed = 1;
    int count = 0;
    engine::Ref<engine::SceneObject> target;
    static engine::TypeInfo describe() {
        return engine::describe<BenchBehaviour>("BenchBehaviour")
            .field("speed", &BenchBehaviour::speed)
            .field("count", &BenchBehaviour::count)
            .field("target", &BenchBehaviour::target);
    }
    void on_create() override { ++count; }
};

// 200 groups of a parent and 9 children, every child with a behaviour referencing its group.
nlohmann::json level_like_scene() {
    // 200 groups of 1 + 9 objects make 2000, of which the 1800 children carry a behaviour. For g =
    // 3 and c = 4, child4 sits at (2, 1) under group3 at (9, 0) and targets "@group3".
    nlohmann::json objects = nlohmann::json::array();
    for (int g = 0; g < 200; ++g) {
        nlohmann::json children = nlohmann::json::array();
        for (int c = 0; c < 9; ++c)
            children.push_back(
                {{"name", "child" + std::to_string(c)},
                 {"position", {c * 0.5, 1.0}},
                 {"components",
                  {{{"type", "BenchBehaviour"}, {"speed", 2.5}, {"target", "@group" + std::to_string(g)}}}}});
        objects.push_back(
            {{"name", "group" + std::to_string(g)}, {"position", {g * 3.0, 0}}, {"children", children}});
    }
    return {{"name", "bench"}, {"objects", objects}};
}

// Built once, on first use, and apart from the global registry. It holds the one component type
// the scene names.
engine::TypeRegistry& registry() {
    static engine::TypeRegistry r = [] {
        engine::TypeRegistry reg;
        reg.add<BenchBehaviour>();
        return reg;
    }();
    return r;
}

void BM_LoadScene2000(benchmark::State& state) {
    // Made once outside the loop, so building the JSON is not timed.
    const auto doc = level_like_scene();
    engine::SceneLoader loader(registry());
    for (auto _ : state) {
        // The scene dies at the end of each iteration, so its teardown is part of the figure.
        auto scene = loader.load_json(doc, "bench.json", true);
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_LoadScene2000)->Unit(benchmark::kMillisecond);

void BM_InstantiateTree2000(benchmark::State& state) {
    engine::SceneLoader loader(registry());
    auto source = loader.load_json(level_like_scene(), "bench.json", true);
    engine::SceneObject& root = source->create_object("all");
    // Loops over a copy of the list, because giving a root a parent takes it out of the scene's
    // roots. The new root is itself in that list and must not become its own parent.
    for (engine::SceneObject* r : std::vector<engine::SceneObject*>(source->roots()))
        if (r != &root) r->transform().set_parent(&root.transform(), false);
    for (auto _ : state) {
        // A fresh scene each time, so copies don't pile up; making and destroying it is timed too.
        engine::Scene target("copy");
        benchmark::DoNotOptimize(&target.instantiate(root));
    }
}
BENCHMARK(BM_InstantiateTree2000)->Unit(benchmark::kMillisecond);

// The cost the frame that releases a held load pays: on_create of every component and the swap,
// with the previous scene of the same size torn down.
void BM_ActivateHeldLoad2000(benchmark::State& state) {
    const auto doc = level_like_scene();
    engine::SceneLoader loader(registry());
    engine::Engine engine;
    // Gives the first iteration a full scene to replace, like the later ones.
    engine.scenes().set_active(loader.load_json(doc, "bench.json", true));
    for (auto _ : state) {
        state.PauseTiming();
        // With false the load stays held, leaving on_create to set_active below; reading the
        // document falls in the untimed part.
        auto prepared = loader.load_json(doc, "bench.json", false);
        state.ResumeTiming();
        engine.scenes().set_active(std::move(prepared));
    }
}
BENCHMARK(BM_ActivateHeldLoad2000)->Unit(benchmark::kMillisecond);

}  // namespace
