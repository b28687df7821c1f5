// Template files: the fuzzed text is the template "fuzzed" in a copy of the data folder whose other
// templates are the game's own (so a fuzzed template may include them), instantiated into a running
// scene as respawn_jelly instantiates "ja". An instance either goes live for a frame and is destroyed,
// or the instantiation throws LoadError naming the template file and the fault, and the scene holds
// exactly what it held before.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene_dump.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

namespace fs = std::filesystem;

// The game's data folder, linked entry by entry, with a templates folder of our own.
void make_data_copy(const std::string& copy) {
    const fs::path real = engine::paths::data_dir();
    fs::create_directories(fs::path(copy) / "templates");
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "templates")
            fs::create_symlink(entry.path(), fs::path(copy) / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "templates"))
        fs::create_symlink(entry.path(), fs::path(copy) / "templates" / entry.path().filename());
    engine::paths::set_data_dir(copy);
}

bool base_is_new = false;

// A running scene with a little in it for the instances to join.
void start_base_scene(engine::Engine& engine) {
    base_is_new = true;
    engine.scenes().set_active(std::make_unique<engine::Scene>("base"));
    engine::SceneObject& keeper = engine.scene().create_object("keeper");
    engine.scene().create_object("child", &keeper);
    engine::TypeRegistry::global().reset_all_class_state();
    engine.set_time_scale(1);
}

engine::Engine& prepared_engine() {
    static engine::Engine& engine = []() -> engine::Engine& {
        make_data_copy(fuzz::scratch("data"));
        start_base_scene(fuzz::game_engine());
        return fuzz::game_engine();
    }();
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    engine::Engine& engine = prepared_engine();
    engine::Scene& scene = engine.scene();
    const std::size_t objects_before = scene.objects().size();
    static nlohmann::json state_before;
    if (base_is_new) {
        state_before = engine::dump_scene(scene);
        base_is_new = false;
    }

    const std::string file = engine::SceneLoader::template_file("fuzzed");
    fuzz::write_file(file, data, size);
    engine::SceneLoader::clear_template_cache();
    engine::SceneLoader loader(engine::TypeRegistry::global());
    try {
        loader.instantiate_template(scene, "fuzzed");
        engine.run_frame(1.0 / 60.0);
        start_base_scene(engine);
    } catch (const engine::LoadError& e) {
        fuzz::expect_clear_error(e.what(), "template instance \"fuzzed\"");
        fuzz::check(std::string_view(e.what()).find(file) != std::string_view::npos,
                    "the error does not name the template file: " + std::string(e.what()));
        fuzz::check(scene.objects().size() == objects_before && engine::dump_scene(scene) == state_before,
                    "a rejected template left objects behind or changed the scene");
    }
    return 0;
}
