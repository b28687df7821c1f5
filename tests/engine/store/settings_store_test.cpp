#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounded_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/store/file_store_backend.hpp"
#include "engine/store/settings_store.hpp"
#include "support/file_text.hpp"

namespace fs = std::filesystem;
using engine::FileStoreBackend;
using engine::SettingsStore;
using test_support::read_all;

namespace {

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
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "a temporary file was left";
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
    // A crash half way through writing a temporary file leaves it behind, cut short.
    write_all(folder_ / "settings.json.tmp-999-0", "{\"ints\": {\"levelka\": 6");
    auto store = open();
    EXPECT_EQ(store->get_int("levelka"), 5);
    EXPECT_TRUE(set_aside_files().empty());
    store->set_int("levelka", 6);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(open()->get_int("levelka"), 6);
    FileStoreBackend(file().string()).remove_stale_temporaries();
    EXPECT_FALSE(fs::exists(folder_ / "settings.json.tmp-999-0"));

    // A save that cannot finish (here: the file may grow to 8 bytes, as on a full disk) keeps the old
    // file and leaves no temporary file.
    const std::string before = read_all(file());
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limits{};
    ::getrlimit(RLIMIT_FSIZE, &limits);
    const rlimit small{8, limits.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    store->set_int("levelka", 7);
    const bool saved = store->save();
    ::setrlimit(RLIMIT_FSIZE, &limits);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(store->has_unsaved_changes());
    EXPECT_EQ(read_all(file()), before);
    EXPECT_EQ(store->get_int("levelka"), 7);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].rfind("settings: cannot write " + file().string() + ".tmp-", 0), 0u) << lines_[0];
}

TEST_F(SettingsStoreTest, ALinkedOrReadOnlyFileKeepsItsLinkAndItsMode) {
    const fs::path real = folder_ / "elsewhere" / "real.json";
    fs::create_directories(real.parent_path());
    write_all(real, R"({"ints": {"levelka": 2}})");
    fs::permissions(real, fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink("elsewhere/real.json", file());
    auto store = open();
    EXPECT_EQ(store->get_int("levelka"), 2);
    store->set_int("levelka", 3);
    ASSERT_TRUE(store->save());
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(open()->get_int("levelka"), 3);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(real.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsStoreTest, OnlyARegularFileOfBoundedSizeIsRead) {
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& target : {fs::path("/dev/zero"), fifo}) {
        SCOPED_TRACE(target);
        fs::remove(file());
        fs::create_symlink(target, file());
        lines_.clear();
        auto store = open();
        EXPECT_FALSE(store->save());
        ASSERT_EQ(lines_.size(), 2u);
        EXPECT_EQ(lines_[0], "settings: cannot read " + file().string() +
                                 " (not a regular file); starting from defaults and leaving it untouched");
        EXPECT_TRUE(fs::is_symlink(file()));
    }
    fs::remove(file());
    std::ofstream(file()).close();
    fs::resize_file(file(), engine::kSettingsFileLimit + 1);
    lines_.clear();
    open();
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("(larger than 1 MiB"), std::string::npos) << lines_[0];
    EXPECT_EQ(fs::file_size(file()), engine::kSettingsFileLimit + 1);
}

TEST_F(SettingsStoreTest, SavingStoppedKeepsValuesInMemoryAndTheFileAlone) {
    write_all(file(), R"({"ints": {"levelka": 4}})");
    auto store = open();
    store->stop_saving();
    store->set_int("levelka", 9);
    EXPECT_FALSE(store->save());
    EXPECT_EQ(store->get_int("levelka"), 9);
    EXPECT_EQ(open()->get_int("levelka"), 4);
    EXPECT_TRUE(lines_.empty());
    SettingsStore memory_only(nullptr);
    memory_only.set_int("levelka", 2);
    EXPECT_FALSE(memory_only.save());
    EXPECT_EQ(memory_only.get_int("levelka"), 2);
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& f : set_aside_files()) fs::remove(f);
        lines_.clear();
        write_all(file(), c.text);

        auto store = open();
        EXPECT_FALSE(store->has_key("levelka"));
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

TEST_F(SettingsStoreTest, AFileThatParsesKeepsEveryReadableValueAndNamesTheOthers) {
    // Each holds music_volume -80 and pole_score "AQ==" in their right form, and one value that is not.
    const DamagedCase cases[] = {
        {"string where an int belongs",
         R"({"ints": {"levelka": "4", "music_volume": -80}, "strings": {"pole_score": "AQ=="}})"},
        {"fraction where an int belongs",
         R"({"ints": {"levelka": 2.5, "music_volume": -80}, "strings": {"pole_score": "AQ=="}})"},
        {"int beyond 32 bits",
         R"({"ints": {"levelka": 4294967296, "music_volume": -80}, "strings": {"pole_score": "AQ=="}})"},
        {"unsigned int beyond 63 bits",
         R"({"ints": {"levelka": 18446744073709551615, "music_volume": -80}, "strings": {"pole_score": "AQ=="}})"},
        {"number where a string belongs",
         R"({"ints": {"music_volume": -80}, "strings": {"pole_score": "AQ==", "s": 12}})"},
        {"one key in two tables",
         R"({"ints": {"k": 1, "music_volume": -80}, "floats": {"k": 1.5}, "strings": {"pole_score": "AQ=="}})"},
        {"unknown table",
         R"({"ints": {"music_volume": -80}, "bools": {"x": true}, "strings": {"pole_score": "AQ=="}})"},
        {"table that is no object",
         R"({"ints": {"music_volume": -80}, "floats": [0.5], "strings": {"pole_score": "AQ=="}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& f : set_aside_files()) fs::remove(f);
        lines_.clear();
        const std::string text = c.text;
        write_all(file(), text);

        auto store = open();
        EXPECT_EQ(store->get_int("music_volume"), -80);
        EXPECT_EQ(store->get_string("pole_score"), "AQ==");
        EXPECT_EQ(read_all(file()), text);  // in place until the next save
        auto kept = set_aside_files();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(read_all(kept[0]), text);
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find(file().string() + " holds values that cannot be read: \""),
                  std::string::npos)
            << lines_[0];
        EXPECT_NE(lines_[0].find(kept[0].string()), std::string::npos);
        ASSERT_TRUE(store->save());
        EXPECT_EQ(open()->to_text(), store->to_text());
    }
    // The wrongly typed level reads as absent; every other value stays.
    write_all(file(), R"({"ints": {"levelka": "4", "music_volume": -80}})");
    lines_.clear();
    auto store = open();
    EXPECT_FALSE(store->has_key("levelka"));
    EXPECT_EQ(lines_.at(0).find(R"(settings: )" + file().string() +
                                R"( holds values that cannot be read: "levelka" (not a 32-bit integer))"),
              0u)
        << lines_[0];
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
