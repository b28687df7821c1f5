/*
 * Carries out the game's requests to the surrounding program through one lazily created global
 * instance. Quitting goes to the current engine, web addresses pass a check before a browser or
 * tab is opened, and the frame rate is only stored for a loop to read. The screen wish is stored
 * too, and update() applies it to SDL once video is up. Replacing or resetting the global instance
 * destroys the old one, so references from global() must not be kept across either call.
 */
#include "engine/services/application_services.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page opens the address itself, in a tab cut off from the game's page.
EM_JS(void, open_in_new_tab, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener,noreferrer"); });
#endif

#include <SDL.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/services/web_address.hpp"

namespace engine {
namespace {

std::unique_ptr<ApplicationServices>& global_services() {
    static std::unique_ptr<ApplicationServices> services;
    return services;
}

}  // namespace

ApplicationServices::ApplicationServices(ApplicationServicesDesc desc) : desc_(std::move(desc)) {}

ApplicationServices& ApplicationServices::global() {
    auto& services = global_services();
    // Created on first use with default settings, also after reset_global(); configure_global()
    // therefore has to run before any use that depends on its settings.
    if (!services) services = std::make_unique<ApplicationServices>();
    return *services;
}

void ApplicationServices::configure_global(ApplicationServicesDesc desc) {
    global_services() = std::make_unique<ApplicationServices>(std::move(desc));
}

void ApplicationServices::reset_global() {
    global_services().reset();
}

void ApplicationServices::quit() {
    // Without a current engine the request is dropped.
    if (Engine::has_current()) Engine::current().quit();
}

bool ApplicationServices::open_url(std::string_view address) {
    // An owned copy, because a string_view need not end in the zero byte that c_str() promises to
    // the page function.
    const std::string text(address);
    if (!is_web_address(address)) {
        log::warning("not opening \"" + text + "\": only http and https addresses are opened");
        return false;
    }
    if (desc_.headless) {
        log::info("headless: not opening " + text);
        // Reports success, so headless callers follow the same path as when a browser starts.
        return true;
    }
#ifdef __EMSCRIPTEN__
    open_in_new_tab(text.c_str());
    return true;
#else
    return launcher_.start(desc_.browser, {text});
#endif
}

void ApplicationServices::set_target_frame_rate(int frames_per_second) {
    target_frame_rate_ = frames_per_second > 0 ? frames_per_second : 0;
}

double ApplicationServices::frame_interval() const {
    // 60 frames per second gives 1.0 / 60, about 0.0167 seconds; the test keeps the zero target
    // from dividing by zero.
    return target_frame_rate_ > 0 ? 1.0 / target_frame_rate_ : 0.0;
}

void ApplicationServices::set_keep_screen_awake(bool awake) {
    keep_screen_awake_ = awake;
    // Applies the wish at once if video is up; otherwise a later update() does it.
    update();
}

void ApplicationServices::update() {
    // Comes before the early return so that finished helpers are collected in headless runs and
    // before video starts.
    launcher_.collect_finished();
    if (desc_.headless || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // SDL's own state is compared with the wish, so SDL is called only when the two differ.
    const bool saver_on = SDL_IsScreenSaverEnabled() == SDL_TRUE;
    if (keep_screen_awake_ && saver_on) SDL_DisableScreenSaver();
    if (!keep_screen_awake_ && !saver_on) SDL_EnableScreenSaver();
}

}  // namespace engine
