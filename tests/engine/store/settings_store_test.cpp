#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/store/file_store_backend.hpp"
#include "engine/store/settings_store.hpp"

namespace fs = std::filesystem;
using engine::FileStoreBackend;
using engine::SettingsStore;

namespace {

std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_all(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A fresh folder per test and the log lines written meanwhile.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "/settings_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::log::set_stderr_enabled(false);
        sink_ = engine::log::add_sink(
            [this](engine::log::Level, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        engine::log::remove_sink(sink_);
        engine::log::set_stderr_enabled(true);
        SettingsStore::reset_global();
        fs::remove_all(folder_);
    }
    fs::path file() const { return folder_ / "settings.json"; }
    std::unique_ptr<SettingsStore> open() {
        return std::make_unique<SettingsStore>(std::make_unique<FileStoreBackend>(file().string()));
    }
    std::vector<fs::path> set_aside_files() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().rfind("settings.json.damaged-", 0) == 0)
                out.push_back(entry.path());
        return out;
    }

    fs::path folder_;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

TEST_F(SettingsStoreTest, AllThreeTypesSurviveASaveAndAReload) {
    {
        auto store = open();
        store->set_int("levelka", 7);
        store->set_int("music_volume", -80);
        store->set_float("speed", 0.1f);
        store->set_string("pole_score", "AQAAAAA=");
        store->set_string("empty", "");
        ASSERT_TRUE(store->save());
    }
    auto store = open();
    EXPECT_EQ(store->get_int("levelka"), 7);
    EXPECT_EQ(store->get_int("music_volume"), -80);
    EXPECT_EQ(store->get_float("speed"), 0.1f);
    EXPECT_EQ(store->get_string("pole_score"), "AQAAAAA=");
    EXPECT_TRUE(store->has_key("empty"));
    EXPECT_FALSE(fs::exists(folder_ / "settings.json.tmp"));
}

TEST_F(SettingsStoreTest, MissingKeysAndValuesOfAnotherTypeReadAsTheDefault) {
    auto store = open();
    store->set_int("n", 3);
    store->set_float("f", 2.5f);
    store->set_string("s", "text");
    EXPECT_EQ(store->get_int("absent", 9), 9);
    EXPECT_EQ(store->get_float("n", -1), -1);
    EXPECT_EQ(store->get_string("n", "d"), "d");
    EXPECT_EQ(store->get_int("f", 4), 4);
    EXPECT_EQ(store->get_int("s"), 0);
    // One value per key: a new type replaces the old one.
    store->set_string("n", "now text");
    EXPECT_EQ(store->get_int("n", 11), 11);
    EXPECT_EQ(store->get_string("n"), "now text");
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllReachTheDiskOnlyWithTheNextSave) {
    auto store = open();
    store->set_int("a", 1);
    store->set_int("b", 2);
    store->set_int("ukaz_fps", 1);
    ASSERT_TRUE(store->save());
    store->delete_key("ukaz_fps");
    store->delete_key("never_there");
    EXPECT_FALSE(store->has_key("ukaz_fps"));
    EXPECT_TRUE(open()->has_key("ukaz_fps"));
    store->delete_all();
    EXPECT_FALSE(store->has_key("a"));
    ASSERT_TRUE(store->save());
    auto reloaded = open();
    EXPECT_FALSE(reloaded->has_key("a"));
    EXPECT_FALSE(reloaded->has_key("b"));
}

TEST_F(SettingsStoreTest, ASaveCutOffBeforeTheRenameLosesNothing) {
    {
        auto store = open();
        store->set_int("levelka", 5);
        ASSERT_TRUE(store->save());
    }
    const std::string saved = read_all(file());
    // A crash half way through writing the temporary file leaves it behind, cut short.
    write_all(folder_ / "settings.json.tmp", "{\"ints\": {\"levelka\": 6");
    auto store = open();
    EXPECT_EQ(store->get_int("levelka"), 5);
    EXPECT_TRUE(set_aside_files().empty());
    store->set_int("levelka", 6);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(open()->get_int("levelka"), 6);

    // A save that cannot finish (here: the temporary name is taken by a folder) keeps the old file.
    fs::remove(folder_ / "settings.json.tmp");
    fs::create_directory(folder_ / "settings.json.tmp");
    const std::string before = read_all(file());
    store->set_int("levelka", 7);
    EXPECT_FALSE(store->save());
    EXPECT_EQ(read_all(file()), before);
    EXPECT_EQ(store->get_int("levelka"), 7);
    EXPECT_NE(saved, before);
}

struct DamagedCase {
    const char* name;
    const char* text;
};

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideLoggedAndTheStoreStartsEmpty) {
    const DamagedCase cases[] = {
        {"empty", ""},
        {"truncated", "{\"ints\": {\"levelka\": 3, \"music_vol"},
        {"garbage",
         "\x7f"
         "ELF\x01\x02 not settings at all"},
        {"not an object", "[1, 2, 3]"},
        {"string where an int belongs", "{\"ints\": {\"levelka\": \"3\"}}"},
        {"fraction where an int belongs", "{\"ints\": {\"levelka\": 2.5}}"},
        {"int beyond 32 bits", "{\"ints\": {\"levelka\": 4294967296}}"},
        {"unsigned int beyond 63 bits", "{\"ints\": {\"levelka\": 18446744073709551615}}"},
        {"number where a string belongs", "{\"strings\": {\"pole_score\": 12}}"},
        {"table that is no object", "{\"floats\": [0.5]}"},
        {"unknown table", "{\"ints\": {}, \"bools\": {\"x\": true}}"},
        {"one key in two tables", "{\"ints\": {\"k\": 1}, \"floats\": {\"k\": 1.5}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& f : set_aside_files()) fs::remove(f);
        lines_.clear();
        write_all(file(), c.text);

        auto store = open();
        EXPECT_FALSE(store->has_key("levelka"));
        EXPECT_FALSE(store->has_key("k"));
        EXPECT_FALSE(fs::exists(file()));
        auto kept = set_aside_files();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(read_all(kept[0]), c.text);
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("damaged"), std::string::npos);
        EXPECT_NE(lines_[0].find(kept[0].string()), std::string::npos);

        // Saving from defaults now writes a new file and leaves the damaged one alone.
        store->set_int("levelka", 1);
        ASSERT_TRUE(store->save());
        EXPECT_EQ(open()->get_int("levelka"), 1);
        EXPECT_EQ(read_all(kept[0]), c.text);
    }
}

TEST_F(SettingsStoreTest, ASecondDamagedFileGetsItsOwnName) {
    write_all(file(), "broken one");
    open();
    write_all(file(), "broken two");
    open();
    auto kept = set_aside_files();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_NE(read_all(kept[0]), read_all(kept[1]));
}

TEST_F(SettingsStoreTest, TheGameStoreLivesInTheUserFolderAndIsReopenedAfterAReset) {
    const std::string previous = engine::paths::user_dir();
    engine::paths::set_user_dir((folder_ / "wobble").string());
    SettingsStore::global().set_int("gdpr_ukazane", 1);
    ASSERT_TRUE(SettingsStore::global().save());
    EXPECT_TRUE(fs::exists(folder_ / "wobble" / "settings.json"));
    SettingsStore::global().set_int("unsaved", 1);
    SettingsStore::reset_global();
    EXPECT_TRUE(SettingsStore::global().has_key("gdpr_ukazane"));
    EXPECT_FALSE(SettingsStore::global().has_key("unsaved"));
    engine::paths::set_user_dir(previous);
}

TEST_F(SettingsStoreTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
    auto store = open();
    store->set_float("f", 1.5f);
    store->set_float("f", std::numeric_limits<float>::quiet_NaN());
    store->set_float("g", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->get_float("f"), 1.5f);
    EXPECT_FALSE(store->has_key("g"));
    ASSERT_TRUE(store->save());
    EXPECT_EQ(open()->get_float("f"), 1.5f);
    EXPECT_TRUE(set_aside_files().empty());
}

}  // namespace
