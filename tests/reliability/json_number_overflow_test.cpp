// Found by fuzzing replay files: a number too large for a double ("1e400") made the JSON reader throw
// an error that was not a LoadError, so a scene, template or replay file holding one ended the game
// instead of being reported.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/core/scene_loader.hpp"
#include "engine/input/replay.hpp"

namespace {

std::string file_with(const std::string& name, const std::string& text) {
    const std::string file = ::testing::TempDir() + name;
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

}  // namespace
