// Every background reaches past the view's edges: drawn at the widest and the narrowest screens the
// game is played on, no pixel of the outermost rows and columns shows a camera's clear colour (or the
// black the frame starts from), in a level, the main menu and the level map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_device.hpp"
#include "engine/store/settings_store.hpp"
#include "game/menu_screens/menu_fixture.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/scenery/pozadie_skript.hpp"
#include "support/frame_look.hpp"

namespace {

struct Screen {
    const char* name;
    int width, height;
};
const Screen kScreens[] = {{"21:9", 1260, 540}, {"4:3", 720, 540}};

class ScreenEdges : public test_support::MenuSceneTest {
  protected:
    std::string bare_edges() {
        return test_support::bare_edges(*device_->capture(), test_support::bare_colours(scene()));
    }
};

// The consent was answered earlier, so the main menu shows at once.
void answer_consent() {
    engine::SettingsStore::global().set_int("gdpr_ukazane", 1);
    engine::SettingsStore::global().save();
}

// Every set, also with a zone's extra zoom on the level camera (the back camera keeps its size).
TEST_F(ScreenEdges, LevelInEverySetAndZoom) {
    for (const Screen& s : kScreens) {
        draw_offscreen(s.width, s.height, test_support::fixture("scenes/scenery_level.json"));
        auto* background = scene().find_component<game::pozadie_skript>();
        ASSERT_NE(background, nullptr);
        for (int set = 1; set <= 8; ++set) {
            background->typ_pozadia = set;
            background->nastav_pozadie();
            for (float zoom : {0.0f, 5.0f}) {
                scene().find_component<game::Awesome2DCamera>()->extra_zoom = zoom;
                frames(1);
                EXPECT_EQ(bare_edges(), "") << s.name << ", set " << set << ", extra zoom " << zoom;
            }
        }
    }
}

TEST_F(ScreenEdges, MainMenuAndMap) {
    answer_consent();
    for (const Screen& s : kScreens) {
        draw_offscreen(s.width, s.height, "_menu");
        // The black cover that fades out over the first two seconds is no background.
        find("Canvas_zakrytie").set_active(false);
        frames(3);
        EXPECT_EQ(bare_edges(), "") << "menu at " << s.name;
        click("Canvas/play_btn");
        seconds(0.35);
        EXPECT_EQ(bare_edges(), "") << "map at " << s.name;
    }
}

}  // namespace
