// The stored progress arrays "pole_hviezdy" and "pole_score" (Base64 of a kind byte and 4-byte
// entries) and "levelka", as the menu reads them from the settings store. Whatever is stored, the
// progress in memory has 20 entries per array and a level in 1..20, the map's totals can be taken,
// every array that decodes encodes back to the same values, and one that does not decode is logged.
#include <cstring>
#include <string>

#include "engine/store/settings_store.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu/stored_int_array.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    // The first four bytes, when there are four, are the stored level; the rest is the array text.
    int level = 0;
    if (size >= sizeof level) {
        std::memcpy(&level, data, sizeof level);
        data += sizeof level;
        size -= sizeof level;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);

    fuzz::clear_log();
    const std::vector<int> decoded = game::stored_int_array::decode(text);
    if (decoded.empty())
        fuzz::check(text.size() == 4 || !fuzz::logged().empty(),
                    "an array that does not decode was not logged");
    else
        fuzz::check(game::stored_int_array::decode(game::stored_int_array::encode(decoded)) == decoded,
                    "an array does not encode back to its values");

    auto& store = engine::SettingsStore::global();
    store.set_int("levelka", level);
    store.set_string("pole_hviezdy", text);
    store.set_string("pole_score", text);
    game::_menu::nacitaj_hru();
    fuzz::check(game::_menu::pole_hviezdy.size() == 20 && game::_menu::pole_score.size() == 20,
                "the progress arrays do not hold 20 entries");
    fuzz::check(game::_menu::levelka >= 1 && game::_menu::levelka <= 20, "levelka is outside 1..20");
    // The map shows these sums, whatever the entries.
    game::_menu::total_score();
    game::_menu::total_stars();
    return 0;
}
