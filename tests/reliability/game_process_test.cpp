// The game as a running process, the way players and their machines treat it: two copies open on one
// save folder, a kill in the middle of saving, SIGTERM and Ctrl+C, a start with no display, a start
// with no home folder, and --log against the menu's switch that turns the log off.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/child_process.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::ChildProcess;
using test_support::lines_starting;

const std::vector<std::string> kQuiet = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

// A fresh folder per test (ctest runs them side by side).
std::string fresh_folder() {
    const fs::path dir =
        fs::path(::testing::TempDir()) /
        ("game_process_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// The save-soak's generations: "save-soak: saved G" lines, the last one reported.
int last_saved(const std::string& output) {
    static const std::regex saved("save-soak: saved ([0-9]+)");
    int last = -1;
    for (std::sregex_iterator it(output.begin(), output.end(), saved), end; it != end; ++it)
        last = std::stoi((*it)[1]);
    return last;
}

std::vector<std::string> soak(const std::string& data, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {WOBBLE_BINARY, "--headless", "--scene", "playground",
                                     "--save-soak", "--data-dir", data};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(GameProcess, ASecondCopyPlaysWithoutSavingAndAKillLosesNothing) {
    const std::string data = fresh_folder() + "/data";
    ChildProcess first(soak(data), kQuiet);
    ASSERT_TRUE(first.read_until_line("save-soak: saved 20")) << first.output();

    ChildProcess second(soak(data, {"--frames", "30"}), kQuiet);
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(lines_starting(second.output(),
                             "[warning] progress is being kept by the copy of the game already running (" +
                                 data + "); playing without saving"),
              1)
        << second.output();
    EXPECT_EQ(lines_starting(second.output(), "save-soak: not saved"), 30) << second.output();
    EXPECT_EQ(last_saved(second.output()), -1);

    // The first copy saved on all along; killed at any moment, its last save or the next one stays.
    ASSERT_TRUE(first.read_until_line("save-soak: saved")) << first.output();
    first.signal(SIGKILL);
    EXPECT_EQ(first.wait(), -SIGKILL);
    const int reported = last_saved(first.output());

    ChildProcess next(soak(data, {"--frames", "1"}), kQuiet);
    EXPECT_EQ(next.wait(), 0);
    const std::smatch loaded = [&] {
        std::smatch m;
        std::regex_search(next.output(), m, std::regex("save-soak: loaded ([0-9]+)"));
        return m;
    }();
    ASSERT_FALSE(loaded.empty()) << next.output();
    EXPECT_GE(std::stoi(loaded[1]), reported);
    EXPECT_LE(std::stoi(loaded[1]), reported + 1);
    EXPECT_EQ(last_saved(next.output()), std::stoi(loaded[1]) + 1) << "the lock went with the killed copy";
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_TRUE(entry.path().filename() == "settings.json" || entry.path().filename() == "wobble.lock")
            << entry.path() << " left behind";
}

TEST(GameProcess, TerminateAndInterruptEndTheGameCleanlyAfterTheFrame) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const std::string data = fresh_folder() + "/data" + std::to_string(signal);
        ChildProcess game(soak(data), kQuiet);
        ASSERT_TRUE(game.read_until_line("save-soak: saved 5")) << game.output();
        game.signal(signal);
        EXPECT_EQ(game.wait(), 0) << game.output();
        // Nothing was cut short: the next start reads exactly the last save reported.
        ChildProcess next(soak(data, {"--frames", "0"}), kQuiet);
        next.wait();
        EXPECT_EQ(
            lines_starting(next.output(), "save-soak: loaded " + std::to_string(last_saved(game.output()))),
            1)
            << next.output();
    }
}

TEST(GameProcess, AWindowWithoutADisplayIsRefusedInOneLine) {
    for (const char* driver : {"offscreen", "dummy"}) {
        ChildProcess game(
            {WOBBLE_BINARY, "--scene", "playground", "--frames", "5", "--data-dir", fresh_folder()},
            {std::string("SDL_VIDEODRIVER=") + driver, "SDL_AUDIODRIVER=dummy"});
        EXPECT_EQ(game.wait(), 1) << game.output();
        EXPECT_EQ(game.output(), "wobble: no display to show a window on (video driver " +
                                     std::string(driver) + "); --headless runs without one\n");
    }
}

TEST(GameProcess, WithoutAHomeFolderTheGameSaysSoAndSavesNothing) {
    const std::string folder = fresh_folder();
    std::vector<std::string> environment = kQuiet;
    environment.insert(environment.end(), {"HOME", "XDG_DATA_HOME"});
    ChildProcess game({WOBBLE_BINARY, "--headless", "--scene", "playground", "--save-soak", "--frames", "3"},
                      environment, folder);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_EQ(lines_starting(game.output(),
                             "[warning] neither HOME nor XDG_DATA_HOME is set, so progress has no folder; "
                             "playing without saving"),
              1)
        << game.output();
    EXPECT_EQ(lines_starting(game.output(), "save-soak: not saved"), 3) << game.output();
    EXPECT_TRUE(fs::is_empty(folder)) << "progress landed in the starting folder";
}

TEST(GameProcess, TheLogFlagOutlastsTheMenuSwitchingTheLogOff) {
    for (bool flag : {false, true}) {
        // The menu opens after a few frames.
        std::vector<std::string> args = {WOBBLE_BINARY, "--headless", "--frames",
                                         "60",          "--data-dir", fresh_folder()};
        if (flag) args.push_back("--log");
        ChildProcess game(args, kQuiet);
        EXPECT_EQ(game.wait(), 0) << game.output();
        // Logged when the menu reads the progress, after its keeper switched the log off.
        EXPECT_EQ(lines_starting(game.output(), "[info] hra nacitana"), flag ? 1 : 0) << game.output();
    }
}

}  // namespace
