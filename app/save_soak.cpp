/*
 * Derives a full set of progress from one number, and recognises stored progress by deriving it
 * again. start() takes up the number it finds and after_frame() counts on from there, so a
 * restarted run continues the sequence. Both go through the static fields of _menu, so each frame
 * replaces the progress in memory.
 */
#include "app/save_soak.hpp"

#include <cstdio>
#include <optional>

#include "engine/store/settings_store.hpp"
#include "game/menu/_menu.hpp"

namespace app {
namespace {

using game::_menu;

// Generation 5 gives levelka 6, scores 5, 6, 7 and so on, and stars 1, 0, 1, then zeros.
void set_progress(int generation) {
    _menu::levelka = 1 + generation % _menu::kLevels;
    for (int i = 0; i < _menu::kLevels; ++i) {
        _menu::pole_score[std::size_t(i)] = generation + i;
        _menu::pole_hviezdy[std::size_t(i)] = (generation >> i) & 1;
    }
}

// The generation the progress in memory belongs to, if it is one.
std::optional<int> stored_generation() {
    // Score entry 0 is the generation itself, so it alone names the candidate.
    const int generation = _menu::pole_score.empty() ? -1 : _menu::pole_score[0];
    if (generation < 0) return std::nullopt;
    const auto levelka = _menu::levelka;
    const auto score = _menu::pole_score;
    const auto stars = _menu::pole_hviezdy;
    // Writes the expected values over the live fields to compare them with the copies, which are
    // put back whatever the result.
    set_progress(generation);
    const bool whole =
        _menu::levelka == levelka && _menu::pole_score == score && _menu::pole_hviezdy == stars;
    _menu::levelka = levelka;
    _menu::pole_score = score;
    _menu::pole_hviezdy = stars;
    if (!whole) return std::nullopt;
    return generation;
}

}  // namespace

bool SaveSoak::start() {
    if (!engine::SettingsStore::global().has_key("levelka")) {
        std::printf("save-soak: fresh\n");
        std::fflush(stdout);
        // generation_ stays 0 here, so the first save is generation 1.
        return true;
    }
    _menu::nacitaj_hru();
    const std::optional<int> generation = stored_generation();
    if (!generation) {
        std::printf("save-soak: damaged progress\n");
        std::fflush(stdout);
        return false;
    }
    generation_ = *generation;
    std::printf("save-soak: loaded %d\n", generation_);
    std::fflush(stdout);
    return true;
}

void SaveSoak::after_frame() {
    set_progress(++generation_);
    _menu::uloz_hru();
    // uloz_hru reports nothing; a save that failed leaves the store's changes unsaved.
    const bool saved = !engine::SettingsStore::global().has_unsaved_changes();
    std::printf("save-soak: %s %d\n", saved ? "saved" : "not saved", generation_);
    std::fflush(stdout);
}

}  // namespace app
