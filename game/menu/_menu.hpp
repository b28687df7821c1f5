#pragma once
// The menu controller and, class-wide, the saved progress: highest unlocked level, best star and
// score per level, and the hand-over values between the menu, the intermediate scene and the levels.
// The class-wide fields live for the whole run and survive scene loads.
//
// The stored keys: "levelka" (int), "pole_hviezdy" and "pole_score" (the Base64 array form of
// stored_int_array.hpp). In memory the two arrays always hold kLevels entries and `levelka` lies in
// 1..kLevels, whatever the store held: a short or damaged array is padded with zeros and an
// out-of-range level is brought into range when read, so the map can index them safely.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class AsyncLoad;
}

namespace game {

class PlaySound;

class _menu : public engine::Behaviour {
public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    static constexpr int kLevels = 20;

    // The held background load of the current level's fresh copy (set at level start, released by a
    // restart).
    static std::shared_ptr<engine::AsyncLoad> ao3;
    // Progress was saved since the menu last opened.
    static bool hra_ulozena;
    // Open the menu directly on the level map.
    static bool ukaz_hned_levelky;
    // The persistent music player "gramec_melodia".
    static engine::Ref<PlaySound> ps_melodia;
    static bool fullscreen_ukazane;
    // Offsets (dB) added to the stored sound settings for the mixer.
    static float zmena_decibelov_sound_fx;
    static float zmena_decibelov_music;
    // The scene that the intermediate scene loads next.
    static std::string scena_po_medziscene;
    // The level being played, 1..20; 0 when none was chosen from the map in this run.
    static int hrana_levelka;
    // The map is to animate the path to a newly unlocked level.
    static bool ukaz_animaciu_cesty;
    // Highest unlocked level.
    static int levelka;
    // Entry i: star count (0 or 1) and best score of level i + 1.
    static std::vector<int> pole_hviezdy;
    static std::vector<int> pole_score;

    // Writes the three progress keys and saves the store to disk.
    static void uloz_hru();
    // Reads the three progress keys (see the header comment for how damaged values are mended).
    static void nacitaj_hru();
    static int total_score();
    static int total_stars();

    // On a fresh install first saves the in-memory defaults, then reads the progress back.
    void prve_nacitanie();
    // Debug erase: deletes every stored key and leaves through the intermediate scene.
    void delete_ulozisko();
};

}  // namespace game
