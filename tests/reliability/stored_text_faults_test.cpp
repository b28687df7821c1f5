// Found by fuzzing the settings file, scene, template and replay files.
// - A number too large for a double ("1e400") made the JSON reader throw an error that was not a
//   LoadError, so a scene, template or replay file holding one ended the game instead of being reported.
// - A float beyond a float's range ("1e39") was read as infinity, saved as null, and the next start
//   then set the whole store aside: every setting and all progress lost.
// - A replay whose "scene" was not a string ended the game with a JSON type error instead of a
//   LoadError naming the file; positions and axis values beyond a float read as infinity.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/scene_loader.hpp"
#include "engine/input/replay.hpp"
#include "engine/store/file_store_backend.hpp"
#include "engine/store/settings_store.hpp"

namespace {

std::string file_with(const std::string& name, const std::string& text) {
    const std::string file = ::testing::TempDir() + name;
    std::filesystem::remove_all(file);
    std::ofstream(file) << text;
    return file;
}

TEST(JsonNumberOverflow, IsALoadErrorNamingTheFile) {
    const std::string file =
        file_with("overflow_replay.json", R"({"events": [{"frame": 1e400, "key": "a", "down": true}]})");
    for (const auto& read : {+[](const std::string& f) { engine::read_json_file(f); },
                             +[](const std::string& f) { engine::read_replay(f); }}) {
        try {
            read(file);
            ADD_FAILURE() << "no error";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(file, 0), 0u) << e.what();
        }
    }
}

TEST(StoredTextFaults, FloatBeyondRangeReadsAsAbsentNotSavedAsNull) {
    const std::string file =
        file_with("huge_float_settings.json", R"({"ints": {"levelka": 3}, "floats": {"x": 1e39}})");
    engine::SettingsStore store(std::make_unique<engine::FileStoreBackend>(file));
    EXPECT_EQ(store.get_int("levelka"), 3);
    EXPECT_FALSE(store.has_key("x"));
    ASSERT_TRUE(store.save());
    engine::SettingsStore again(std::make_unique<engine::FileStoreBackend>(file));
    EXPECT_EQ(again.to_text(), store.to_text());
}

TEST(StoredTextFaults, ReplayValuesOfWrongTypeOrRangeAreLoadErrors) {
    for (const char* text :
         {R"({"scene": 5, "events": []})", R"({"events": [{"frame": 3, "mouse": [10, 2e41]}]})",
          R"({"events": [{"frame": 3, "gamepad_axis": "left_x", "value": -1e39}]})"}) {
        const std::string file = file_with("bad_replay.json", text);
        try {
            engine::read_replay(file);
            ADD_FAILURE() << "no error for " << text;
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(file, 0), 0u) << e.what();
        }
    }
}

}  // namespace
