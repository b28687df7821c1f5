/*
 * Checks that level, stars and scores survive being turned into text, stored, and loaded again,
 * and that damaged data falls back to usable values. The plain tests exercise the array encoding
 * alone, against a separate base64 decoder. The fixture tests go through the menu's save and load
 * calls and the global settings store, which points at a temporary folder. Menu progress is static
 * and outlives any one menu object, so a restart is played by resetting that state and reopening
 * the store before a new menu loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/paths.hpp"
#include "engine/store/settings_store.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu/stored_int_array.hpp"
#include "game/menu/temp_user_folder.hpp"
#include "support/engine_fixture.hpp"

using game::_menu;
namespace stored = game::stored_int_array;

namespace {

// The raw bytes behind a stored text, decoded independently of the code under test.
std::vector<int> base64_bytes(const std::string& text) {
    // A character's position in this string is its 6-bit value, so the order must stay as it is.
    // The text must hold nothing but these characters and padding.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<int> bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        // Six bits come in per character and a byte goes out once eight are waiting. For "AQ" the
        // values 0 and 16 leave 12 bits holding 16; shifting off the 4 spare bits gives byte 1.
        // Older bits stay in the buffer, but the 0xff mask drops them.
        buffer = (buffer << 6) | unsigned(alphabet.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(int((buffer >> bits) & 0xff));
        }
    }
    return bytes;
}

class Progress : public test_support::EngineTest {
  protected:
    // Made anew for each test, so each starts with an empty store. As a member it is destroyed
    // before the engine base class.
    test_support::TempUserFolder folder_;
    // Asks for the global store on each call, because reopen() resets it and a kept reference
    // could go stale.
    engine::SettingsStore& store() { return engine::SettingsStore::global(); }
};

}  // namespace

// One kind byte and 20 elements of 4 bytes make 81 bytes; each 3 bytes become 4 characters, hence
// 108.
TEST(StoredIntArray, TwentyZerosAre108CharactersOfOneKindByteAnd80Zeros) {
    const std::string text = stored::encode(std::vector<int>(20, 0));
    EXPECT_EQ(text.size(), 108u);
    EXPECT_EQ(text, "AQ" + std::string(106, 'A'));  // 81 bytes: 27 whole groups, no padding
    std::vector<int> expected(81, 0);
    expected[0] = 1;
    EXPECT_EQ(base64_bytes(text), expected);
}

TEST(StoredIntArray, ElementsAreLittleEndianInIndexOrder) {
    std::vector<int> stars(20, 0);
    stars[0] = 1;
    auto bytes = base64_bytes(stored::encode(stars));
    EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.begin() + 6), (std::vector<int>{1, 1, 0, 0, 0, 0}));

    // Element 1 starts at byte 5, after the kind byte and the 4 bytes of element 0. 300 is 1 * 256
    // + 44, so the low byte 44 comes first.
    std::vector<int> scores(20, 0);
    scores[1] = 300;
    bytes = base64_bytes(stored::encode(scores));
    EXPECT_EQ(std::vector<int>(bytes.begin() + 5, bytes.begin() + 9), (std::vector<int>{44, 1, 0, 0}));

    bytes = base64_bytes(stored::encode({-1}));
    EXPECT_EQ(bytes, (std::vector<int>{1, 255, 255, 255, 255}));
}

TEST(StoredIntArray, DecodingReversesEncodingAndRefusesDamagedTexts) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    const std::vector<int> values = {0, 1, 300, -7, 2147483647, -2147483647 - 1};
    EXPECT_EQ(stored::decode(stored::encode(values)), values);
    // An empty array and a damaged text both decode to an empty vector, so a caller cannot tell
    // them apart by the result.
    EXPECT_EQ(stored::decode(stored::encode({})), std::vector<int>{});
    const std::vector<std::string> damaged = {
        "",          // no bytes at all
        "AQAA",      // 3 bytes: not 1 + 4n
        "AgAAAAA=",  // kind byte 2
        "AQAAAA=A",  // padding in the middle
        "AQ*AAAA=",  // outside the alphabet
        "AQAAAAA",   // not whole groups of four
    };
    for (const auto& text : damaged) EXPECT_TRUE(stored::decode(text).empty()) << text;
}

TEST_F(Progress, FreshInstallSavesLevelOneAndTwentyZerosThenReadsThemBack) {
    _menu menu;
    // With nothing stored, the first load also writes the defaults, which is why the store itself
    // is read below and not just the menu's fields.
    menu.prve_nacitanie();
    EXPECT_EQ(store().get_int("levelka"), 1);
    EXPECT_EQ(store().get_string("pole_hviezdy").size(), 108u);
    EXPECT_EQ(stored::decode(store().get_string("pole_hviezdy")), std::vector<int>(20, 0));
    EXPECT_EQ(stored::decode(store().get_string("pole_score")), std::vector<int>(20, 0));
    EXPECT_TRUE(_menu::hra_ulozena);
    EXPECT_EQ(_menu::total_score(), 0);
    EXPECT_EQ(_menu::total_stars(), 0);
}

TEST_F(Progress, SavedProgressSurvivesARestartOfTheProgram) {
    _menu::levelka = 3;
    _menu::pole_hviezdy[0] = 1;
    _menu::pole_score[1] = 300;
    _menu::pole_score[0] = 12;
    _menu::uloz_hru();
    // Without this reset the static arrays would still hold the values set above, and the checks
    // would pass even if nothing had been read from the file.
    _menu::reset_class_state();
    folder_.reopen();

    _menu menu;
    menu.prve_nacitanie();
    EXPECT_EQ(_menu::levelka, 3);
    EXPECT_EQ(_menu::pole_hviezdy[0], 1);
    EXPECT_EQ(_menu::pole_score[1], 300);
    EXPECT_EQ(_menu::total_score(), 312);
    EXPECT_EQ(_menu::total_stars(), 1);
}

// Mended fault: the map indexes both arrays by level, so a short or damaged stored array is padded
// to twenty zeros and a stored level outside 1..20 is brought into range.
TEST_F(Progress, DamagedStoredValuesAreMendedForUse) {
    expect_error("stored array");
    struct Case {
        std::string stars;
        int levelka;
        // Just the first four elements are compared; the full length of twenty is asserted
        // separately.
        std::vector<int> expected_head;
        int expected_levelka;
    };
    // In order: three elements are padded and level 0 rises to 1; unreadable text gives zeros and
    // 25 drops to 20; 23 elements are cut to twenty and -3 rises to 1; a wrong kind byte gives
    // zeros while level 7, being in range, stays.
    const std::vector<Case> cases = {
        {stored::encode({1, 0, 1}), 0, {1, 0, 1, 0}, 1},
        {"not base64 at all", 25, {0, 0, 0, 0}, 20},
        {stored::encode(std::vector<int>(23, 1)), -3, {1, 1, 1, 1}, 1},
        {"AgAAAAA=", 7, {0, 0, 0, 0}, 7},
    };
    for (const auto& c : cases) {
        store().set_int("levelka", c.levelka);
        store().set_string("pole_hviezdy", c.stars);
        // Removing the key covers an array that is absent, which must still load as twenty
        // elements.
        store().delete_key("pole_score");
        _menu::nacitaj_hru();
        ASSERT_EQ(_menu::pole_hviezdy.size(), 20u) << c.stars;
        ASSERT_EQ(_menu::pole_score.size(), 20u);
        EXPECT_EQ(std::vector<int>(_menu::pole_hviezdy.begin(), _menu::pole_hviezdy.begin() + 4),
                  c.expected_head)
            << c.stars;
        EXPECT_EQ(_menu::levelka, c.expected_levelka) << c.levelka;
    }
}

TEST_F(Progress, AnUnreadableSettingsFileStartsFromDefaults) {
    expect_error("is damaged");
    {
        // Saving first brings the folder into being, which fopen below needs, as it creates files
        // but no directories.
        _menu::levelka = 5;
        _menu::uloz_hru();
    }
    // Cut the saved file short, as a crash of another program writing it might.
    const std::string file = engine::paths::user_dir() + "/" + engine::SettingsStore::kFileName;
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // The level 5 is legible in the cut text, yet level 1 is expected: a file that does not
        // parse is dropped whole, not salvaged value by value.
        std::fputs("{\"ints\": {\"levelka\": 5", f);
        std::fclose(f);
    }
    _menu::reset_class_state();
    folder_.reopen();
    _menu menu;
    menu.prve_nacitanie();
    EXPECT_EQ(_menu::levelka, 1);
    EXPECT_EQ(_menu::pole_score, std::vector<int>(20, 0));
    EXPECT_EQ(store().get_int("levelka"), 1);
}

// One wrongly typed value used to set the whole file aside and reset all progress.
TEST_F(Progress, AWronglyTypedLevelFallsBackAloneAndTheRestOfTheProgressStays) {
    expect_error("holds values that cannot be read: \"levelka\"");
    std::vector<int> stars(20, 0), score(20, 0);
    stars[0] = 1;
    score[1] = 300;
    {
        // The temporary folder has so far only been named and cleared, so it must be created
        // before a file can be written there.
        std::filesystem::create_directories(engine::paths::user_dir());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the store reopens. The level is the string "4" among integers, the one wrong type
        // in an otherwise valid file.
        std::ofstream(engine::paths::user_dir() + "/" + engine::SettingsStore::kFileName)
            << R"({"ints": {"levelka": "4", "music_volume": -80}, "strings": {"pole_hviezdy": ")" +
                   stored::encode(stars) + R"(", "pole_score": ")" + stored::encode(score) + R"("}})";
    }
    folder_.reopen();
    _menu menu;
    menu.prve_nacitanie();
    EXPECT_EQ(_menu::levelka, 1);
    EXPECT_EQ(_menu::pole_hviezdy, stars);
    EXPECT_EQ(_menu::pole_score, score);
    EXPECT_EQ(store().get_int("music_volume"), -80);
    // Saved back whole: the next start reads the same progress with a readable level.
    folder_.reopen();
    EXPECT_EQ(store().get_int("levelka"), 1);
    EXPECT_EQ(stored::decode(store().get_string("pole_score")), score);
}

// Keys unrelated to progress, such as the volume, are erased too.
TEST_F(Progress, DeleteUloziskoErasesEveryKeyAndKeepsTheGameUpWithoutTheIntermediateScene) {
    expect_error("_scene_medzi.json: cannot open file");
    store().set_int("music_volume", -80);
    store().set_int("gdpr_ukazane", 1);
    _menu::uloz_hru();
    _menu menu;
    menu.delete_ulozisko();
    for (const char* key : {"levelka", "pole_hviezdy", "pole_score", "music_volume", "gdpr_ukazane"})
        EXPECT_FALSE(store().has_key(key)) << key;
    EXPECT_EQ(_menu::scena_po_medziscene, "chyba");
    // Running on for two frames shows that the failed scene load does not bring the game down.
    frames(2);
}
