/*
 * Paces a progress bar while a scene loads in the background, then lets that scene take over.
 * on_frame advances the bar and, past a threshold, starts the AsynchronousLoad routine once. The
 * two then work through shared fields: the routine writes `progress`, on_frame turns it into
 * progress_zobrazeny, and the routine reads that back to decide when to release the scene.
 * Unusable targets are replaced by the menu before the load starts, and a failed load falls back
 * to it as well.
 */
#include "game/menu/preloader_skript.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/notices.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/level/_moje.hpp"
#include "game/menu/GDPR.hpp"
#include "game/menu/_menu.hpp"
#include "game/sound/player_prefs.hpp"

namespace game {

namespace {
constexpr float kPace = 1.2f;
// A background load stands here while its activation is held.
constexpr float kHeldProgress = 0.9f;
}  // namespace

engine::TypeInfo preloader_skript::describe() {
    return engine::describe<preloader_skript>("preloader_skript")
        .field("akoze_nahrava_do", &preloader_skript::akoze_nahrava_do)
        .field("spustene", &preloader_skript::spustene)
        .field("progress_fake", &preloader_skript::progress_fake)
        .field("progress", &preloader_skript::progress)
        .field("progress_zobrazeny", &preloader_skript::progress_zobrazeny);
}

void preloader_skript::find_parts(engine::SceneNeeds& needs) {
    bar = needs.object_with<engine::UiImage>("Canvas/bar");
}

void preloader_skript::on_first_active() {
    spustene = false;
    engine::SceneNeeds needs(*this);
    find_parts(needs);
}

std::string preloader_skript::nenacitane(const std::string& scene) {
    if (const int level = _moje::level_number_of(scene); level > 0)
        return "Level " + std::to_string(level) + " could not be loaded";
    if (scene.empty()) return "No scene was chosen to load";
    return "The scene \"" + scene + "\" could not be loaded";
}

float preloader_skript::zobrazeny(float fake, float real, float akoze) {
    // With a threshold of 0.2, a pace of 0.6 and a real progress of 0.4 show 0.4. A real progress
    // of 0.1 is not above the threshold, so 0.6 is shown; a real 0.8 is ahead of the pace, so
    // again 0.6.
    return (real < fake && real > akoze) ? real : fake;
}

void preloader_skript::on_frame() {
    // This is the fill left by the previous frame, so the load starts one frame after the bar
    // passes the threshold. Without a bar the computed value stands in, and loading still goes
    // ahead.
    const float shown_now = bar ? bar->fill_amount() : progress_zobrazeny;
    if (!spustene && shown_now > akoze_nahrava_do) {
        spustene = true;
        start_routine(AsynchronousLoad(ciel_nacitania(_menu::scena_po_medziscene)));
    }
    progress_fake += float(engine::Engine::current().time().delta) * kPace;
    progress_zobrazeny = zobrazeny(progress_fake, progress, akoze_nahrava_do);
    if (bar) bar->set_fill_amount(progress_zobrazeny);
}

std::string preloader_skript::ciel_nacitania(const std::string& requested) {
    if (requested == kChyba) {
        // The debug erase: the menu opens as on a fresh install.
        engine::log::info("chyba: a fresh menu");
        _menu::reset_class_state();
        GDPR::reset_class_state();
        // Else the sound settings in memory would be written back as the fresh install's.
        player_prefs::reset_class_state();
        return "_menu";
    }
    // The empty name is tested first, so it is never resolved to a file.
    if (requested.empty() || !std::filesystem::exists(engine::SceneLoader::resolve_scene_file(requested))) {
        engine::log::error("no scene " + requested + ", back to the level map");
        engine::notices::show(nenacitane(requested));
        _menu::ukaz_hned_levelky = true;
        return "_menu";
    }
    return requested;
}

// The name is taken by value because the routine lives on across frames, after the caller's
// temporary string is gone.
engine::Routine preloader_skript::AsynchronousLoad(std::string scene) {
    co_await engine::next_frame();
    for (;;) {
        auto load = engine::Engine::current().scenes().load_async(scene, false);
        while (!load->is_done()) {
            // Rescales the held range to a full bar: 0.45 becomes 0.5 and 0.9 becomes 1. The clamp
            // covers values above 0.9.
            progress = std::clamp(load->progress() / kHeldProgress, 0.0f, 1.0f);
            // A full bar alone is not enough: while the real progress is at or below the
            // threshold, the paced value is shown and can pass 1. Hence prepared() is asked too.
            if (load->prepared() && progress_zobrazeny >= 1) load->set_allow_activation(true);
            co_await engine::next_frame();
        }
        // A failure of "_menu" itself also ends the routine; otherwise the loop would retry it
        // without end.
        if (!load->failed() || scene == "_menu") co_return;
        // A scene that exists but cannot be read: back to the map instead of staying here, telling the
        // player (the load logged why).
        engine::notices::show(nenacitane(scene));
        _menu::ukaz_hned_levelky = true;
        scene = "_menu";
    }
}

}  // namespace game
