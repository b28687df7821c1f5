// The level's screens as a player meets them, drawn by the game itself (headless, offscreen) and checked
// for what can be told without golden pictures: an even fade, button colours, a fully drawn view.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/image.hpp"
#include "game/player/touch_layout.hpp"
#include "support/frame_look.hpp"
#include "support/wobble_process.hpp"

namespace {

namespace fs = std::filesystem;

class LevelLook : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::path(::testing::TempDir()) /
            ("level_look_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The last of `frames` frames of level 1, with Escape tapped at `escape_at` (0: never).
    std::unique_ptr<engine::Image> level_frame(int frames, int escape_at = 0) {
        std::string args = "--headless --frames " + std::to_string(frames) + " --data-dir " +
                           (folder_ / "save").string() + " --screenshot " + (folder_ / "shot.png").string();
        if (escape_at > 0) {
            const fs::path replay = folder_ / "pause.json";
            std::ofstream(replay) << R"({"scene": "level001", "seed": 1, "screen": [1280, 720], "events": [)"
                                  << R"({"frame": )" << escape_at << R"(, "down": true, "key": "escape"},)"
                                  << R"({"frame": )" << escape_at + 2
                                  << R"(, "down": false, "key": "escape"}]})";
            args += " --replay " + replay.string();
        } else {
            args += " --scene level001";
        }
        const test_support::WobbleRun run = test_support::run_wobble(args);
        EXPECT_EQ(run.status, 0) << run.output;
        return engine::Image::load_png((folder_ / "shot.png").string());
    }

    fs::path folder_;
};

using test_support::hue_distance;
using test_support::hue_of;
using test_support::mean_brightness;

}  // namespace

TEST_F(LevelLook, TheFadeInCoversTheWholeScreenEvenly) {
    const auto frame = level_frame(60);  // 1.0 s in: the cover is half way gone
    const int third = frame->width() / 3;
    const double left = mean_brightness(*frame, 0, third);
    const double right = mean_brightness(*frame, frame->width() - third, frame->width());
    EXPECT_NEAR(left / right, 1.0, 0.05) << "left " << left << ", right " << right;
}

TEST_F(LevelLook, ThePausePanelsButtonsShowTheirOwnColours) {
    const auto frame = level_frame(200, 150);
    struct Button {
        const char* name;
        int x, y;  // a point on the button's face beside its icon, in pixels of the 1280 x 720 frame
        double hue;
    };
    const Button buttons[] = {
        {"home", 420, 490, 45},    {"restart", 540, 490, 0},         {"from the start", 660, 490, 29},
        {"resume", 780, 490, 141}, {"pause (dimmed)", 1175, 70, 45},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        const test_support::Hue seen = hue_of(frame->pixel(b.x, b.y));
        EXPECT_LT(hue_distance(seen.degrees, b.hue), 15) << seen.degrees;
        EXPECT_GT(seen.saturation, 0.4);
    }
}

// Each touch button is drawn where the touch input takes it, at every screen shape: its glyph at its
// centre and its translucent blue face around it, plainly bluer than the ground beside it.
TEST_F(LevelLook, EveryTouchButtonIsDrawnOnEveryScreenShape) {
    struct Shape {
        const char* size;
        int width, height;
    };
    // Small pictures, drawn quickly; at 160 pixels to the inch the buttons keep their least size.
    for (const Shape& s :
         {Shape{"640x480", 640, 480}, Shape{"640x360", 640, 360}, Shape{"840x360", 840, 360}}) {
        SCOPED_TRACE(s.size);
        const test_support::WobbleRun run = test_support::run_wobble(
            "--headless --scene level001 --frames 140 --size " + std::string(s.size) + " --data-dir " +
            (folder_ / "save").string() + " --screenshot " + (folder_ / "shot.png").string());
        ASSERT_EQ(run.status, 0) << run.output;
        const auto shot = engine::Image::load_png((folder_ / "shot.png").string());
        // Offscreen there is no display to ask: 160 pixels to the inch.
        const game::TouchLayout l = game::touch_layout({float(s.width), float(s.height)}, 160, {});
        for (engine::Vec2 c : {l.left, l.right, l.up, l.down}) {
            const int x = int(c.x), y = s.height - 1 - int(c.y);
            const engine::Rgba8 glyph = shot->pixel(x, y);
            EXPECT_GT(std::min({glyph.r, glyph.g, glyph.b}), 190) << "glyph at " << x << ", " << y;
            // Below the glyph on the face, and level with it in the gap beside the button.
            const int face_y = y + int(0.36f * l.diameter);
            const int beside_x =
                c.x < s.width / 2.0f ? x + int(0.66f * l.diameter) : x - int(0.66f * l.diameter);
            const engine::Rgba8 face = shot->pixel(x, face_y), beside = shot->pixel(beside_x, face_y);
            EXPECT_GT(face.b - beside.b, 40) << "face at " << x << ", " << face_y;
            EXPECT_GT(hue_of(face).degrees, 180) << "face at " << x << ", " << face_y;
        }
    }
}
