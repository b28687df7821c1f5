// The program as a black box: headless runs, bad input, the state dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

struct ProcessResult {
    int status;
    std::string output;
};

ProcessResult run_wobble(const std::string& args) {
    const std::string command = std::string(WOBBLE_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[512];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string temp(const std::string& name) {
    return ::testing::TempDir() + "/" + name;
}

}  // namespace

TEST(HeadlessRunner, RunsFramesAndDumpsState) {
    const std::string dump = temp("dump.json");
    ProcessResult r = run_wobble("--headless --scene playground --frames 30 --dump " + dump);
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dump);
    auto doc = nlohmann::json::parse(in);
    EXPECT_EQ(doc["scene"], "playground");
    bool found_camera = false;
    for (const auto& o : doc["objects"]) {
        ASSERT_TRUE(o.contains("path") && o.contains("active") && o.contains("position") &&
                    o.contains("rotation") && o.contains("scale"));
        found_camera |= o["path"] == "Main Camera";
    }
    EXPECT_TRUE(found_camera);
}

TEST(HeadlessRunner, BadInputGivesOneLineAndNonZeroExit) {
    const std::string bad = temp("broken_scene.json");
    std::ofstream(bad) << R"({"objects": [ {"name": "x", "components": [ {"type": "NoSuchType"} ]} ]})";
    struct Case {
        std::string args;
        std::string expect;
    };
    for (const Case& c :
         {Case{"--headless --scene " + bad + " --frames 1", "NoSuchType"},
          Case{"--headless --scene no_such_scene --frames 1", "no_such_scene"},
          Case{"--headless --frames many", "--frames"}, Case{"--bogus", "unknown option"},
          Case{"--headless --size 800", "--size"}, Case{"--headless --size 9000x720", "--size"}}) {
        ProcessResult r = run_wobble(c.args);
        EXPECT_NE(r.status, 0) << c.args;
        EXPECT_NE(r.output.find(c.expect), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("wobble: "), std::string::npos) << r.output;
    }
}

TEST(HeadlessRunner, HelpExitsCleanly) {
    ProcessResult r = run_wobble("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("--headless"), std::string::npos);
}
