// The program as a black box: headless runs, bad input, the state dump.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/wobble_process.hpp"

using test_support::run_wobble;
using test_support::WobbleRun;

namespace {

std::string temp(const std::string& name) {
    return ::testing::TempDir() + "/" + name;
}

}  // namespace

TEST(HeadlessRunner, RunsFramesAndDumpsState) {
    const std::string dump = temp("dump.json");
    WobbleRun r = run_wobble("--headless --scene playground --frames 30 --dump " + dump);
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dump);
    // Parsing throws if the dump is absent or is not valid JSON, so the test fails here rather
    // than on a missing key.
    auto doc = nlohmann::json::parse(in);
    EXPECT_EQ(doc["scene"], "playground");
    bool found_camera = false;
    for (const auto& o : doc["objects"]) {
        ASSERT_TRUE(o.contains("path") && o.contains("active") && o.contains("position") &&
                    o.contains("rotation") && o.contains("scale"));
        // Or-ing keeps an earlier match while the loop goes on to check the keys of the remaining
        // objects.
        found_camera |= o["path"] == "Main Camera";
    }
    EXPECT_TRUE(found_camera);
}

TEST(HeadlessRunner, BadInputGivesOneLineAndNonZeroExit) {
    // The text is valid JSON, so the failure must come from the unregistered component type and
    // not from the parser.
    const std::string bad = temp("broken_scene.json");
    std::ofstream(bad) << R"({"objects": [ {"name": "x", "components": [ {"type": "NoSuchType"} ]} ]})";
    struct Case {
        std::string args;
        // Text the output must contain, such as the bad type's name or the option at fault, so
        // that a non-zero exit alone does not pass.
        std::string expect;
    };
    for (const Case& c :
         {Case{"--headless --scene " + bad + " --frames 1", "NoSuchType"},
          Case{"--headless --scene no_such_scene --frames 1", "no_such_scene"},
          Case{"--headless --frames many", "--frames"}, Case{"--bogus", "unknown option"},
          Case{"--headless --size 800", "--size"}, Case{"--headless --size 9000x720", "--size"}}) {
        // The expectations below are non-fatal, so one failing command still lets the others run.
        WobbleRun r = run_wobble(c.args);
        EXPECT_NE(r.status, 0) << c.args;
        EXPECT_NE(r.output.find(c.expect), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("wobble: "), std::string::npos) << r.output;
    }
}

TEST(HeadlessRunner, HelpExitsCleanly) {
    WobbleRun r = run_wobble("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("--headless"), std::string::npos);
}
