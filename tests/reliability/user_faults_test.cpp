// Faults of the player's machine, through the program as a black box: a file of the game gone, no
// font, a save folder that cannot be written. The game either stops with one line naming what is
// wrong, or plays on where that is safe, and never crashes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/paths.hpp"
#include "support/child_process.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::lines_starting;

struct Outcome {
    int status;  // exit status; -1 when killed by a signal
    std::string output;
};

Outcome run_wobble(const std::string& environment, const std::string& args) {
    const std::string command = environment + " " + WOBBLE_BINARY + " --headless " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[512];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A copy of the generated files made of links, without the one file named.
std::string generated_without(const std::string& relative) {
    const fs::path root =
        fs::path(::testing::TempDir()) / ("generated-without-" + fs::path(relative).filename().string());
    fs::remove_all(root);
    for (const auto& entry : fs::recursive_directory_iterator(engine::paths::generated_dir())) {
        const fs::path inside = fs::relative(entry.path(), engine::paths::generated_dir());
        if (entry.is_directory()) {
            fs::create_directories(root / inside);
        } else if (inside != fs::path(relative)) {
            fs::create_symlink(fs::absolute(entry.path()), root / inside);
        }
    }
    return root.string();
}

TEST(UserFaults, AMissingFileOfTheGameStopsItWithOneLineNamingTheFile) {
    struct Case {
        std::string environment;
        std::string named;  // in the one line
    };
    const Case cases[] = {
        {"WOBBLE_GENERATED_DIR=" + generated_without("art/edge_grass.png"), "edge_grass.png"},
        {"WOBBLE_GENERATED_DIR=" + generated_without("art/index.json"), "art/index.json"},
        {"WOBBLE_FONT=/nonexistent/Comfortaa-Bold.ttf", "interface font /nonexistent/Comfortaa-Bold.ttf"},
        {"WOBBLE_DATA_DIR=/nonexistent/data", "/nonexistent/data/layers.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const Outcome run = run_wobble(c.environment, "--scene level001 --frames 30");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_EQ(lines_starting(run.output, "wobble: "), 1) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}

TEST(UserFaults, AMissingSoundIsNamedAndTheLevelPlaysOnSilently) {
    const Outcome run = run_wobble("WOBBLE_GENERATED_DIR=" + generated_without("sound/balon.wav"),
                                   "--scene level001 --frames 120");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] audio: no sound \"balon\""), std::string::npos) << run.output;
}

TEST(UserFaults, ASaveFolderThatCannotBeMadeIsToldOnceAndTheGamePlaysWithoutSaving) {
    // Below a plain file no folder can be made, whoever runs the test (permissions do not stop root).
    const std::string file = ::testing::TempDir() + "/not_a_folder";
    std::ofstream(file) << "x";
    const Outcome run = run_wobble("", "--save-soak --frames 3 --data-dir " + file + "/wobble");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(lines_starting(run.output, "[warning] cannot keep progress in " + file +
                                             "/wobble (Not a directory); playing without saving"),
              1)
        << run.output;
    EXPECT_EQ(lines_starting(run.output, "save-soak: not saved"), 3) << run.output;
    EXPECT_EQ(lines_starting(run.output, "[error]"), 0) << run.output;
}

TEST(UserFaults, ASettingsFileThatCannotBeReadIsLeftAloneAndTheGamePlaysOn) {
    // A folder where the file belongs: reading it fails inside the stream, not at opening.
    const std::string dir = ::testing::TempDir() + "/settings_is_a_folder";
    fs::create_directories(dir + "/settings.json");
    const Outcome run = run_wobble("", "--frames 30 --data-dir " + dir);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] settings: cannot read " + dir + "/settings.json"), std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::is_directory(dir + "/settings.json"));
}

}  // namespace
