#include "app/run_game.hpp"

#include "app/game_run.hpp"
#include "app/overview.hpp"
#include "app/save_folder.hpp"
#include "app/save_soak.hpp"
#include "app/scene_check.hpp"
#include "app/soak.hpp"
#include "app/stop_signals.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene_dump.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/registration/register_engine_types.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/font.hpp"
#include "game/register_game_types.hpp"
#ifdef __EMSCRIPTEN__
#include "app/web_main.hpp"
#endif

namespace app {
namespace {

bool write_dump(const engine::Scene& scene, const std::string& file) {
    std::ofstream out(file);
    out << engine::dump_scene(scene).dump(2) << "\n";
    return bool(out);
}

// The frame loop, then the final checks, the --expect line and the dump.
int run_frames(engine::Engine& engine, GameRun& run, const Options& options) {
    auto* render = engine.system<engine::RenderSystem>();
    SaveSoak save_soak;
    if (options.save_soak && !save_soak.start()) return 1;
    std::optional<Soak> soak;
    if (options.soak_seed >= 0) soak.emplace(std::uint64_t(options.soak_seed));
    while (!run.over()) {
        if (render && !options.screenshot.empty() && run.frames_run() == options.frames - 1)
            render->capture_next_frame(options.screenshot);
        if (soak) soak->before_frame(engine);
        run.run_frame();
        if (options.save_soak) save_soak.after_frame();
        if (soak && !soak->after_frame(engine)) return 1;
    }
    if (soak && !soak->finish()) return 1;
    if (render && !render->last_capture_ok()) return 1;
    const bool expected = run.report();

    if (!options.dump_file.empty() && !write_dump(engine.scene(), options.dump_file)) {
        std::fprintf(stderr, "wobble: cannot write %s\n", options.dump_file.c_str());
        return 1;
    }
    return expected ? 0 : 1;
}

}  // namespace

int run_game(const Options& options) {
    if (options.log) engine::log::keep_on();
    if (!options.data_dir.empty()) engine::paths::set_user_dir(options.data_dir);
    // Where the game's own files are read from: a packaged game's folders, or a test's copy with some
    // of them missing.
    if (const char* dir = std::getenv("WOBBLE_DATA_DIR"); dir && *dir) engine::paths::set_data_dir(dir);
    if (const char* dir = std::getenv("WOBBLE_GENERATED_DIR"); dir && *dir)
        engine::paths::set_generated_dir(dir);
    if (const char* file = std::getenv("WOBBLE_FONT"); file && *file) engine::Font::set_interface_file(file);
    try {
        engine::Layers::load(engine::paths::data("layers.json"));
    } catch (const engine::LoadError& e) {
        std::fprintf(stderr, "wobble: %s\n", e.what());
        return 1;
    }

    auto& registry = engine::TypeRegistry::global();
    engine::register_engine_types(registry);
    game::register_game_types(registry);
    registry.reset_all_class_state();
    if (!options.check.empty()) return check_scene(options.check);
#ifdef __EMSCRIPTEN__
    use_browser_storage();
#else
    claim_save_folder(options);
#endif

    // On the heap: in the web build the browser's frames outlive this function.
    auto engine_owner = std::make_unique<engine::Engine>();
    engine::Engine& engine = *engine_owner;
#ifndef __EMSCRIPTEN__
    stop_on_signals(engine);
#endif
    std::optional<GameRun> run;
    try {
        run.emplace(engine, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wobble: %s\n", e.what());
        return 1;
    }

#ifdef __EMSCRIPTEN__
    run_frames_in_browser(std::move(engine_owner), options);
#endif
    int status = 1;
    try {
        status =
            options.overview.empty() ? run_frames(engine, *run, options) : write_overview(engine, options);
        save_unsaved_settings();
    } catch (const std::exception& e) {
        // A fault inside a frame (a picture gone since start-up, say) ends the game in one line; saves
        // are written whole or not at all, so nothing saved is lost, and the recording is kept.
        std::fprintf(stderr, "wobble: %s\n", e.what());
    }
    return run->save_recording() ? status : 1;
}

}  // namespace app
