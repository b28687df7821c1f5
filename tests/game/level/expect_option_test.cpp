// `wobble --replay R --expect goal|death` as level tools call it: one line on standard output and the
// exit status, for a goal, a death and neither.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "game/level/replay_runner.hpp"

namespace {

struct Exit {
    int status;
    std::string out;
};

// Standard output only, unless `errors` asks for standard error too.
Exit wobble(const std::string& args, bool errors = false) {
    const std::string command = std::string(WOBBLE_BINARY) + " --headless --data-dir " +
                                ::testing::TempDir() + "/expect-progress " + args +
                                (errors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string replay(const std::string& name) {
    return test_support::replay_file(name);
}

}  // namespace

TEST(ExpectOption, PrintsWhatCameAndExitsZeroOnlyWhenItWasExpected) {
    // Left from frame 30: the blob rolls against the level's left border and nothing happens.
    const std::string idle = ::testing::TempDir() + "/expect-idle.json";
    std::ofstream(idle) << R"({"scene": "level001", "events": [{"frame": 30, "key": "left", "down": true}]})";
    struct Case {
        std::string args;
        int status;
        std::string line;  // a pattern for the whole output
    };
    const Case cases[] = {
        {"--replay " + replay("level001_goal.json") + " --expect goal", 0,
         R"(goal at frame \d+ \(\d+\.\d\d s\), score \d+, star yes\n)"},
        // Deaths on the way are part of a run to the goal.
        {"--replay " + replay("level002_death.json") + " --expect goal", 0,
         R"(goal at frame \d+ .*star yes\n)"},
        {"--replay " + replay("level002_death.json") + " --expect death", 0,
         R"(death at frame \d+ \(\d+\.\d\d s\) at x -?\d+\.\d\d\n)"},
        {"--replay " + replay("level001_goal.json") + " --expect death", 1, R"(goal at frame \d+ .*\n)"},
        // Ten seconds after the last event.
        {"--replay " + idle + " --expect goal", 1, "neither by frame 630\n"},
        {"--replay " + replay("level001_goal.json") + " --expect goal --frames 100", 1,
         "neither by frame 99\n"},
    };
    for (const Case& c : cases) {
        const Exit r = wobble(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_TRUE(std::regex_match(r.out, std::regex(c.line))) << c.args << "\n" << r.out;
    }
}

TEST(ExpectOption, NeedsAReplayAndAKnownOutcome) {
    for (const char* args : {"--scene level001 --expect goal", "--replay x.json --expect win"}) {
        const Exit r = wobble(args, true);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find("--expect"), std::string::npos) << r.out;
    }
}

TEST(ExpectOption, HelpListsRecordAndExpect) {
    const Exit r = wobble("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"--replay FILE", "--record FILE", "--expect goal|death"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option << " missing from\n" << r.out;
}
