#include "app/web_main.hpp"

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_dump.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/store/web_store_backend.hpp"

namespace app {
namespace {

// A tab in the background gets no frames; on return, its first frame must not jump the game ahead.
constexpr double kLongestFrame = 0.1;
constexpr double kHeadlessFrame = 1.0 / 60.0;

struct BrowserLoop {
    std::unique_ptr<engine::Engine> engine;
    int frames_left = -1;  // < 0: until quit
    bool fixed_step = false;
    bool sound_waiting = false;  // the output opens at the player's first tap or key (headless: never)
    double last_time = 0;        // seconds, from the page's clock
    int frames_run = 0;
    double busy_ms = 0;  // time spent inside frames, for the page's frame-time figure
    std::string dump;    // the last text wobble_dump_scene handed out
};

BrowserLoop& browser_loop() {
    static BrowserLoop loop;
    return loop;
}

double page_seconds() {
    return emscripten_get_now() / 1000.0;
}

// The page has made its sound context inside the player's first tap, click or key
// (cmake/web/shell.html); before that, every sound started would only log a warning.
EM_JS(bool, page_allows_sound, (),
      { return !!(typeof wobbleSoundAllowed == 'function' && wobbleSoundAllowed()); });

void open_sound_when_allowed(BrowserLoop& loop) {
    if (!loop.sound_waiting || !page_allows_sound()) return;
    loop.sound_waiting = false;
    if (auto* audio = loop.engine->system<engine::AudioSystem>())
        audio->device().use_backend(engine::AudioDevice::open_backend({}));
}

void run_browser_frame() {
    BrowserLoop& loop = browser_loop();
    const double now = page_seconds();
    const double dt = loop.fixed_step ? kHeadlessFrame : std::clamp(now - loop.last_time, 0.0, kLongestFrame);
    loop.last_time = now;
    open_sound_when_allowed(loop);
    loop.engine->run_frame(dt);
    ++loop.frames_run;
    loop.busy_ms += emscripten_get_now() - now * 1000.0;
    if (loop.frames_left > 0) --loop.frames_left;
    if (loop.frames_left == 0 || loop.engine->quit_requested()) {
        emscripten_cancel_main_loop();
        emscripten_force_exit(0);
    }
}

}  // namespace

void use_browser_storage() {
    engine::SettingsStore::global() = engine::SettingsStore(
        std::make_unique<engine::WebStoreBackend>(std::string("wobble/") + engine::SettingsStore::kFileName));
}

void run_frames_in_browser(std::unique_ptr<engine::Engine> engine, const Options& options) {
    engine->scenes().set_threaded(false);
    BrowserLoop& loop = browser_loop();
    loop.engine = std::move(engine);
    loop.frames_left = options.frames;
    loop.fixed_step = options.headless;
    loop.sound_waiting = !options.headless;
    loop.last_time = page_seconds();
    if (loop.frames_left == 0) emscripten_force_exit(0);
    // 0 frames per second: follow the display's refresh (requestAnimationFrame).
    emscripten_set_main_loop(run_browser_frame, 0, true);
    __builtin_unreachable();
}

}  // namespace app

// The page's view of the running game, for tests and debugging (what --dump writes on the desktop).
extern "C" {

EMSCRIPTEN_KEEPALIVE int wobble_frames_run() {
    return app::browser_loop().frames_run;
}

EMSCRIPTEN_KEEPALIVE double wobble_mean_frame_ms() {
    const app::BrowserLoop& loop = app::browser_loop();
    return loop.frames_run ? loop.busy_ms / loop.frames_run : 0;
}

// The active scene as JSON (engine::dump_scene), or "null" before the first frame. The text stays
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* wobble_dump_scene() {
    app::BrowserLoop& loop = app::browser_loop();
    loop.dump = loop.engine ? engine::dump_scene(loop.engine->scene()).dump() : "null";
    return loop.dump.c_str();
}
}
