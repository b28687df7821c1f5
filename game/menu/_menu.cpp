/*
 * Holds the class-wide progress and moves it between memory and the settings store. uloz_hru
 * writes the level and both arrays, nacitaj_hru reads them back and brings them into range, and
 * prve_nacitanie joins the two so that a store without a level gets one before it is read. The
 * totals are computed from the arrays in memory, so they reflect the last load or change.
 */
#include "game/menu/_menu.hpp"

#include <algorithm>
#include <climits>
#include <numeric>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/store/settings_store.hpp"
#include "game/menu/stored_int_array.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

std::shared_ptr<engine::AsyncLoad> _menu::ao3;
bool _menu::hra_ulozena = false;
bool _menu::ukaz_hned_levelky = false;
engine::Ref<PlaySound> _menu::ps_melodia;
bool _menu::fullscreen_ukazane = false;
float _menu::zmena_decibelov_sound_fx = -4;
float _menu::zmena_decibelov_music = 0;
std::string _menu::scena_po_medziscene;
int _menu::hrana_levelka = 0;
bool _menu::ukaz_animaciu_cesty = false;
int _menu::levelka = 1;
// Full size from the start, so indexing by level works even before nacitaj_hru has run.
std::vector<int> _menu::pole_hviezdy(_menu::kLevels, 0);
std::vector<int> _menu::pole_score(_menu::kLevels, 0);

namespace {

constexpr const char* kLevelkaKey = "levelka";
constexpr const char* kStarsKey = "pole_hviezdy";
constexpr const char* kScoreKey = "pole_score";

// The map indexes both arrays by level, so a short or damaged one is padded (or cut) to every level.
std::vector<int> read_array(const char* key) {
    auto& store = engine::SettingsStore::global();
    std::vector<int> values;
    if (store.has_key(key)) values = stored_int_array::decode(store.get_string(key));
    // A missing key leaves the vector empty and lands here too: it becomes 20 zeros, without the
    // warning that a stored array of the wrong length gets.
    if (values.size() != std::size_t(_menu::kLevels)) {
        if (store.has_key(key))
            engine::log::warning(std::string(key) + " holds " + std::to_string(values.size()) +
                                 " entries, using " + std::to_string(_menu::kLevels));
        values.resize(_menu::kLevels, 0);
    }
    return values;
}

}  // namespace

engine::TypeInfo _menu::describe() {
    return engine::describe<_menu>("_menu")
        .inherit(describe_screens())
        .operation("prve_nacitanie", &_menu::prve_nacitanie)
        .operation("delete_ulozisko", &_menu::delete_ulozisko)
        .class_field("hra_ulozena", &hra_ulozena)
        .class_field("ukaz_hned_levelky", &ukaz_hned_levelky)
        .class_field("fullscreen_ukazane", &fullscreen_ukazane)
        .class_field("zmena_decibelov_sound_fx", &zmena_decibelov_sound_fx)
        .class_field("zmena_decibelov_music", &zmena_decibelov_music)
        .class_field("scena_po_medziscene", &scena_po_medziscene)
        .class_field("hrana_levelka", &hrana_levelka)
        .class_field("ukaz_animaciu_cesty", &ukaz_animaciu_cesty)
        .class_field("levelka", &levelka)
        .class_field("pole_hviezdy", &pole_hviezdy)
        .class_field("pole_score", &pole_score)
        .reset_class_state(&_menu::reset_class_state);
}

// Repeats the initial values from the definitions at the top. The two must be kept in step, or a
// reset would start from a different state than a fresh run.
void _menu::reset_class_state() {
    ao3.reset();
    hra_ulozena = false;
    ukaz_hned_levelky = false;
    ps_melodia.reset();
    fullscreen_ukazane = false;
    zmena_decibelov_sound_fx = -4;
    zmena_decibelov_music = 0;
    scena_po_medziscene.clear();
    hrana_levelka = 0;
    ukaz_animaciu_cesty = false;
    levelka = 1;
    pole_hviezdy.assign(kLevels, 0);
    pole_score.assign(kLevels, 0);
}

// All three keys are overwritten from memory, so whatever should survive in the store has to be
// loaded into the fields before this is called.
void _menu::uloz_hru() {
    auto& store = engine::SettingsStore::global();
    store.set_int(kLevelkaKey, levelka);
    store.set_string(kStarsKey, stored_int_array::encode(pole_hviezdy));
    store.set_string(kScoreKey, stored_int_array::encode(pole_score));
    store.save();
    engine::log::info("hra ulozena.............");
    hra_ulozena = true;
}

void _menu::nacitaj_hru() {
    auto& store = engine::SettingsStore::global();
    const int stored = store.get_int(kLevelkaKey, 0);
    // A stored 25 becomes 20 and a stored -3 becomes 1. A missing key reads as 0 and also becomes
    // 1, but the has_key test below keeps that ordinary case out of the log.
    levelka = std::clamp(stored, 1, kLevels);
    if (levelka != stored && store.has_key(kLevelkaKey))
        engine::log::warning("stored levelka " + std::to_string(stored) + " is outside 1.." +
                             std::to_string(kLevels) + ", using " + std::to_string(levelka));
    pole_hviezdy = read_array(kStarsKey);
    pole_score = read_array(kScoreKey);
    engine::log::info("hra nacitana.............");
}

// Summed wide: stored entries can hold anything, and an int sum of them could overflow.
int _menu::total_score() {
    // The 0LL start value makes accumulate add in long long; a plain 0 would add in int. Two
    // entries of 2000000000 sum to 4000000000 and are then clamped to INT_MAX, 2147483647.
    return int(
        std::clamp<long long>(std::accumulate(pole_score.begin(), pole_score.end(), 0LL), INT_MIN, INT_MAX));
}

// Sums wide and clamps in the same way as total_score, since the star entries come from the same
// kind of stored array.
int _menu::total_stars() {
    return int(std::clamp<long long>(std::accumulate(pole_hviezdy.begin(), pole_hviezdy.end(), 0LL), INT_MIN,
                                     INT_MAX));
}

void _menu::prve_nacitanie() {
    auto& store = engine::SettingsStore::global();
    if (!store.has_key(kLevelkaKey)) {
        // A store whose "levelka" could not be read may still hold the arrays: they are saved back as
        // they are rather than replaced by a fresh install's zeros.
        if (store.has_key(kStarsKey)) pole_hviezdy = read_array(kStarsKey);
        if (store.has_key(kScoreKey)) pole_score = read_array(kScoreKey);
        // Must follow the two reads above, because it writes both arrays as well as the level;
        // saving first would replace stored arrays with the ones in memory.
        uloz_hru();
    }
    // Runs in both cases, so the fields pass through the same range checks whether the keys are
    // old or were written a moment ago.
    nacitaj_hru();
}

void _menu::delete_ulozisko() {
    engine::log::warning("mazem vsetky ulozene nastavenia");
    engine::SettingsStore::global().delete_all();
    // Set before the load, since the intermediate scene takes its next scene from this field.
    scena_po_medziscene = "chyba";
    // A failed load is only logged: the keys are already deleted by then, and the exception does
    // not reach the caller.
    try {
        engine::Engine::current().scenes().load("_scene_medzi");
    } catch (const engine::LoadError& e) {
        engine::log::error(e.what());
    }
}

}  // namespace game
