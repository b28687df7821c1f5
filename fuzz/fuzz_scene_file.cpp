// Scene files: a fuzzed file is loaded over a small running scene, as the game loads a level. A load
// either succeeds and the new scene goes live for a frame, or throws LoadError naming the file and the
// fault, and then the running scene is exactly as it was.
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_dump.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

constexpr char kBaseScene[] = R"({"name": "base", "objects": [{"name": "keeper", "position": [1, 2],
    "children": [{"name": "child", "components": [{"type": "RigidBody"}]}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    engine::Engine& engine = fuzz::game_engine();
    static const std::string base_file = [] {
        std::string file = fuzz::scratch("base.json");
        fuzz::write_file(file, reinterpret_cast<const std::uint8_t*>(kBaseScene), sizeof kBaseScene - 1);
        return file;
    }();
    static bool base_active = false;
    static nlohmann::json state_before;
    if (!base_active) {
        // Whatever the last accepted file left behind goes, so no input sees another's objects.
        for (engine::SceneObject* root : engine.scene().roots()) root->set_keep_alive(false);
        engine.scenes().load_now(base_file);
        engine::TypeRegistry::global().reset_all_class_state();
        engine.set_time_scale(1);
        base_active = true;
        state_before = engine::dump_scene(engine.scene());
    }
    const engine::Scene* before = &engine.scene();

    const std::string file = fuzz::scratch("scene.json");
    fuzz::write_file(file, data, size);
    try {
        engine.scenes().load_now(file);
    } catch (const engine::LoadError& e) {
        fuzz::expect_clear_error(e.what(), file);
        fuzz::check(&engine.scene() == before && engine::dump_scene(engine.scene()) == state_before,
                    "a rejected scene changed the running one");
        return 0;
    }
    base_active = false;
    engine.run_frame(1.0 / 60.0);
    return 0;
}
