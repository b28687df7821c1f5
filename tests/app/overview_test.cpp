// wobble --overview as a level author uses it: one PNG of the whole level with its pieces marked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/render/image.hpp"
#include "support/wobble_process.hpp"

using test_support::run_wobble;

namespace {

namespace fs = std::filesystem;

// Twenty units between the borders, a checkpoint at x 2, a coin at 5, the star at 10, the goal at 18.
constexpr const char* kSmallLevel = R"json({"name": "overview_fixture", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic_size": 6}]},
  {"name": "border_left", "position": [0, 0]},
  {"name": "border_right", "position": [20, 0]},
  {"name": "ground", "layer": "poda", "components": [{"type": "Terrain", "closed": true,
   "points": [[-5, -3], [25, -3], [25, 0], [-5, 0]], "fill": "fill_soil", "collider": true}]},
  {"template": "checkpoint", "name": "respawn0", "position": [2, 0.6]},
  {"template": "coin", "name": "coin (0)", "position": [5, 1]},
  {"template": "star", "position": [10, 2]},
  {"template": "goal", "position": [18, 1.2]}]})json";

class Overview : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder per test and process: ctest runs them side by side, and other test runs may share /tmp.
        folder_ =
            fs::path(::testing::TempDir()) /
            (std::string("overview-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
             "-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::ofstream(scene_file()) << kSmallLevel;
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string scene_file() const { return (folder_ / "small.json").string(); }
    std::string picture() const { return (folder_ / "out.png").string(); }

    fs::path folder_;
};

struct Span {
    int min_x = INT_MAX, max_x = INT_MIN;
    bool found() const { return min_x <= max_x; }
};

// Where pixels of exactly this colour lie, left to right.
Span columns_of(const engine::Image& image, engine::Rgba8 colour) {
    Span s;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            engine::Rgba8 p = image.pixel(x, y);
            if (p.r == colour.r && p.g == colour.g && p.b == colour.b)
                s = {std::min(s.min_x, x), std::max(s.max_x, x)};
        }
    return s;
}

}  // namespace

TEST_F(Overview, SpansTheBordersAndMarksEachPieceWhereItStands) {
    auto r = run_wobble("--scene " + scene_file() + " --overview " + picture() + " --overview-width 400");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("overview of overview_fixture: 400x"), std::string::npos) << r.output;
    auto image = engine::Image::load_png(picture());
    ASSERT_EQ(image->width(), 400);  // 20 pixels per unit, from border to border

    struct Case {
        const char* what;
        engine::Rgba8 colour;
        float x;       // where the piece stands
        int reach_px;  // how far its ring and label reach either side
    };
    for (const Case& c :
         {Case{"checkpoint", {46, 235, 107, 255}, 2, 60}, Case{"coin", {255, 209, 51, 255}, 5, 12},
          Case{"star", {255, 61, 242, 255}, 10, 45}, Case{"goal", {255, 59, 59, 255}, 18, 45}}) {
        const Span s = columns_of(*image, c.colour);
        ASSERT_TRUE(s.found()) << c.what << " is not marked";
        const int at = int(c.x * 20);
        EXPECT_GE(s.min_x, at - c.reach_px) << c.what;
        EXPECT_LE(s.max_x, at + c.reach_px) << c.what;
        EXPECT_LE(s.min_x, at) << c.what << " mark is not around it";
        EXPECT_GE(s.max_x, at) << c.what << " mark is not around it";
    }
}

TEST_F(Overview, WidthIsCappedByTheArtsResolutionAndBy8192Pixels) {
    struct Case {
        std::string scene;
        int width;
    };
    // A short level at 100 pixels per unit; level 1 (196 units) at the widest picture allowed.
    for (const Case& c : {Case{scene_file(), 2000}, Case{"level001", 8192}}) {
        auto r = run_wobble("--scene " + c.scene + " --overview " + picture());
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(engine::Image::load_png(picture())->width(), c.width) << c.scene;
    }
}

TEST_F(Overview, FailuresSayWhatIsWrong) {
    const std::string no_camera = (folder_ / "no_camera.json").string();
    std::ofstream(no_camera) << R"({"name": "bare", "objects": [{"name": "border_left"}]})";
    struct Case {
        std::string args;
        std::string expect;
    };
    for (const Case& c :
         {Case{"--scene " + no_camera + " --overview " + picture(), "no camera"},
          Case{"--scene " + scene_file() + " --overview " + picture() + " --overview-width 9000",
               "--overview-width"},
          Case{"--scene " + scene_file() + " --overview " + (folder_ / "none/x.png").string(),
               "cannot write"}}) {
        auto r = run_wobble(c.args);
        EXPECT_EQ(r.status == 0, false) << c.args;
        EXPECT_NE(r.output.find("wobble: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.expect), std::string::npos) << r.output;
    }
}
