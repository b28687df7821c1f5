/*
 * Sets up a run in its constructor and then plays it one frame at a time until over() says to
 * stop. The frame count and the elapsed time both describe the frame about to run: they choose its
 * step from the replay and label it for the expectation. The replay is read before anything else
 * because the seed, the screen size and the first scene can all come from it.
 */
#include "app/game_run.hpp"

#include <cstdio>
#include <filesystem>

#include "app/engine_systems.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/font.hpp"

namespace app {
namespace {

// Text is on every screen: without the interface font there is no game to show.
void require_interface_font() {
    const std::string& font = engine::Font::interface_file();
    if (!std::filesystem::is_regular_file(font))
        throw engine::LoadError("missing the interface font " + font);
}

// Without a render system this gives an empty size, which save_recording does not store.
engine::ScreenSize screen_size(const engine::Engine& engine) {
    const auto* render = engine.system<engine::RenderSystem>();
    if (!render) return {};
    return {render->device().width(), render->device().height()};
}

}  // namespace

GameRun::GameRun(engine::Engine& engine, const Options& options) : engine_(engine), options_(options) {
    if (!options.replay.empty()) replay_ = engine::read_replay(options.replay);
    // Headless runs repeat exactly; played games differ from run to run, unless they replay one.
    seed_ = replay_ && replay_->seed ? *replay_->seed
            : options.headless       ? 1
                                     : std::uint64_t(engine::utc_now() * 1000);
    // Seeding comes before the systems and the scene, so that random numbers drawn while they
    // start repeat as well. The seed is kept for save_recording.
    engine::random::seed(seed_);

    engine::ScreenSize screen{options.width, options.height};
    // A size from the command line wins; the replay's is used only when none was given.
    if (screen.width == 0 && replay_ && replay_->screen) screen = *replay_->screen;
    add_engine_systems(engine, options, screen);
    require_interface_font();
    if (options.headless) engine.scenes().set_repeatable_timing(true);
    engine.scenes().load_now(first_scene_name());
    // A replay that names no scene is accepted in whichever scene was loaded.
    if (replay_ && !replay_->scene.empty() && replay_->scene != engine.scene().name())
        throw engine::LoadError(options.replay + ": recorded in the scene \"" + replay_->scene +
                                "\", not in \"" + engine.scene().name() + "\"");

    auto* input = engine.system<engine::InputSystem>();
    if (replay_) {
        input->play(*replay_);
        if (options.expect != Expected::nothing) expectation_.emplace(options.expect, replay_->last_frame());
    }
    if (!options.record.empty()) {
        input->start_recording(engine.scene().name());
        // The size is taken now because a window may change before the recording is saved.
        recorded_screen_ = screen_size(engine);
        recording_ = true;
    }
    if (!options.headless) {
        const auto* render = engine.system<engine::RenderSystem>();
        // Headless runs get no limiter, and next_step takes its absence as the sign to use the
        // fixed frame. With vsync the limiter only measures and does not sleep.
        limiter_.emplace(60, render && render->device().vsync());
    }
}

std::string GameRun::first_scene_name() const {
    if (!options_.scene.empty()) return options_.scene;
    if (replay_ && !replay_->scene.empty()) return replay_->scene;
    // The menu once it exists; until then the player playground.
    for (const char* name : {"_menu", "playground"})
        if (std::filesystem::exists(engine::SceneLoader::resolve_scene_file(name))) return name;
    // Returned even when its file does not exist, which leaves the failure to the load.
    return "playground";
}

// A frame limit of 0 ends the run before its first frame; a negative one sets no limit.
bool GameRun::over() const {
    return (options_.frames >= 0 && frames_run_ >= options_.frames) || engine_.quit_requested() ||
           (expectation_ && expectation_->decided());
}

double GameRun::next_step() {
    // A window paces itself on real time; a replay's recorded steps still decide what the frame covers.
    const double real = limiter_ ? limiter_->next_frame() : kHeadlessFrame;
    return replay_ ? replay_->step(frames_run_, real) : real;
}

void GameRun::run_frame() {
    const double step = next_step();
    engine_.run_frame(step);
    // The counters still name the frame that has just run: the first call gets 0 and 0 s, and only
    // afterwards do they become 1 and that frame's step.
    if (expectation_) expectation_->after_frame(frames_run_, elapsed_);
    elapsed_ += step;
    ++frames_run_;
}

bool GameRun::report() const {
    if (!expectation_) return true;
    std::printf("%s\n", expectation_->line().c_str());
    std::fflush(stdout);
    return expectation_->met();
}

bool GameRun::save_recording() {
    if (!recording_) return true;
    // Cleared first, so that a second call does not stop the recording again, even when the write
    // below fails.
    recording_ = false;
    engine::Replay recorded = engine_.system<engine::InputSystem>()->stop_recording();
    recorded.seed = seed_;
    if (recorded_screen_.width > 0) recorded.screen = recorded_screen_;
    if (recorded_screen_ != screen_size(engine_))
        engine::log::warning("the window changed its size while recording; the replay keeps the first size");
    // Steps all of the fixed headless frame are what a replay without steps plays anyway.
    if (std::all_of(recorded.steps.begin(), recorded.steps.end(),
                    [](double s) { return s == kHeadlessFrame; }))
        recorded.steps.clear();
    try {
        engine::write_replay(recorded, options_.record);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wobble: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace app
