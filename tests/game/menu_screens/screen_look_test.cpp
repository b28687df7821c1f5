// Every screen a player meets, drawn by the game offscreen and checked for what can be told without a
// golden picture: no backdrop that ends in a straight edge down the screen, each button's face in its
// own colour, and no bare clear colour at the view's edges. With WOBBLE_MENU_SHOTS set to a folder the
// frames are written there too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_system.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_game.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu_screens/menu_fixture.hpp"
#include "support/frame_look.hpp"

namespace {

// Half the reference resolution: the layout is the same, the software renderer twice as quick.
constexpr int kWidth = 640, kHeight = 360;

struct ButtonColour {
    const char* path;
    double hue;  // degrees
};

class ScreenLook : public test_support::MenuSceneTest {
  protected:
    // The menu with its black opening cover gone (it fades out over the first two seconds).
    void open_menu(bool consent_answered) {
        if (consent_answered) {
            engine::SettingsStore::global().set_int("gdpr_ukazane", 1);
            engine::SettingsStore::global().save();
        }
        draw_offscreen(kWidth, kHeight, "_menu");
        find("Canvas_zakrytie").set_active(false);
        seconds(1);
    }
    void open_level() {
        draw_offscreen(kWidth, kHeight, "level001");
        game::_menu::hrana_levelka = 1;  // as if started from the map, so the results are saved
        seconds(2.5);                    // past the fade-in
    }
    game::_game& level() { return *scene().find_component<game::_game>(); }

    // The frame, also written to $WOBBLE_MENU_SHOTS.
    std::unique_ptr<engine::Image> frame(const std::string& name) {
        if (const char* folder = std::getenv("WOBBLE_MENU_SHOTS"))
            render_->capture_next_frame(std::string(folder) + "/screen_" + name + ".png");
        frames(1);
        return device_->capture();
    }

    // A point on the button's face under the icon or text in its middle, a fifth of its height up
    // from its bottom edge; in pixels of the frame (top-left origin).
    engine::Rgba8 face_pixel(const engine::Image& image, const std::string& path) {
        const engine::SceneObject& button = find(path);
        const engine::UiRect rect = button.get_component<engine::RectTransform>()->rect();
        const engine::Vec2 local = rect.min + engine::Vec2{rect.size.x / 2, rect.size.y / 5};
        const engine::Vec2 at = button.transform().transform_point(local);
        return image.pixel(int(at.x), image.height() - 1 - int(at.y));
    }
};

struct Screen {
    const char* name;
    std::function<void()> show;
    std::vector<ButtonColour> buttons;
};

constexpr double kBlue = 210, kRed = 0, kGreen = 141, kGold = 45, kOrange = 29;

}  // namespace

TEST_F(ScreenLook, EveryScreenIsDrawnWholeWithItsButtonsInTheirColours) {
    const std::vector<Screen> screens = {
        {"consent",
         [this] {
             open_menu(false);
             seconds(1);
         },
         {{"Canvas_gdpr/gdpr_menu/okno/yes_btn", kBlue},
          {"Canvas_gdpr/gdpr_menu/okno/no_btn", kRed},
          {"Canvas_gdpr/gdpr_menu/okno/pl_btn", kBlue},
          {"Canvas_gdpr/gdpr_menu/okno/close_btn", kRed}}},
        {"menu",
         [this] {
             open_menu(true);
             seconds(1);
         },
         {{"Canvas/play_btn", kBlue}}},
        {"options",
         [this] {
             open_menu(true);
             click("Canvas/options_btn");
             seconds(1);
         },
         {{"Canvas/options_menu/okno/close_btn", kRed},
          {"Canvas/options_menu/okno/music_toggle", kBlue},
          {"Canvas/options_menu/okno/sound_fx_toggle", kBlue}}},
        {"how_to",
         [this] {
             open_menu(true);
             click("Canvas/how_btn");
             seconds(1);
         },
         {{"Canvas/how_menu/okno/close_btn", kRed}}},
        {"map",
         [this] {
             open_menu(true);
             click("Canvas/play_btn");
             seconds(1.5);
         },
         {{"Canvas/play2_btn", kBlue}}},
        {"results",
         [this] {
             open_level();
             level().well_done_prid();
             seconds(3.5);
         },
         {{"Canvas/well_done/buttons/restart_btn", kRed}, {"Canvas/well_done/buttons/continue_btn", kGreen}}},
        {"failure",
         [this] {
             open_level();
             level().failed_prid();
             seconds(1.5);
         },
         {{"Canvas/failed/buttons/menu_btn", kGold},
          {"Canvas/failed/buttons/restart_btn", kRed},
          {"Canvas/failed/buttons/total_restart_btn", kOrange}}},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        s.show();
        const auto image = frame(s.name);
        EXPECT_EQ(test_support::straight_dim_edge(*image), -1);
        EXPECT_EQ(test_support::bare_edges(*image, test_support::bare_colours(scene())), "");
        for (const ButtonColour& b : s.buttons) {
            SCOPED_TRACE(b.path);
            const test_support::Hue seen = test_support::hue_of(face_pixel(*image, b.path));
            EXPECT_LT(test_support::hue_distance(seen.degrees, b.hue), 15) << seen.degrees;
            EXPECT_GT(seen.saturation, 0.4);
        }
    }
}

// Confetti from the blob and the burst of the landing star show over the panel, not hidden behind it.
TEST_F(ScreenLook, TheCelebrationIsDrawnInFrontOfTheResultsPanel) {
    open_level();
    game::_game::stars = 1;
    level().well_done_prid();
    seconds(1.45);  // the star landed 0.15 s ago; the confetti is 0.95 s into its flight
    const auto image = frame("celebration");
    // Bright, strongly coloured pixels over the panel's cream top, where only the dark title is drawn.
    int bright = 0;
    for (int y = kHeight * 75 / 720; y < kHeight * 230 / 720; ++y)
        for (int x = kWidth * 300 / 1280; x < kWidth * 980 / 1280; ++x) {
            const engine::Rgba8 p = image->pixel(x, y);
            const test_support::Hue hue = test_support::hue_of(p);
            bright += hue.saturation > 0.5 && std::max({p.r, p.g, p.b}) > 160;
        }
    EXPECT_GT(bright, 300 * kWidth / 1280 * kHeight / 720);
}

// The singer at rest: its closed mouth is the smile line alone, with none of the dark throat (drawn
// only through the mouth's mask) showing around it.
TEST_F(ScreenLook, TheSingersClosedMouthShowsNoThroat) {
    open_menu(true);
    const auto image = frame("singer_at_rest");
    const engine::Camera* camera = engine::Camera::main(scene());
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 lip = camera->world_to_screen(find("ja_spevak/ksicht/bod01").transform().position());
    const int cx = int(lip.x), cy = image->height() - 1 - int(lip.y);
    int throat = 0;
    for (int y = cy - kHeight / 24; y < cy + kHeight / 24; ++y)
        for (int x = cx - kWidth / 32; x < cx + kWidth / 32; ++x) {
            const engine::Rgba8 p = image->pixel(x, y);
            // The throat's two reds (#7a1e3c, #5c1430): dark, red well over green and blue.
            throat += p.r >= 80 && p.r <= 135 && p.g < 45 && p.b >= 40 && p.b < 75;
        }
    EXPECT_EQ(throat, 0);
}
