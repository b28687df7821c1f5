// The intermediate scene's bar and switch.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/scene.hpp"
#include "engine/ui/notices.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu/preloader_skript.hpp"
#include "game/menu_screens/menu_fixture.hpp"

using game::_menu;
using game::preloader_skript;

namespace {
// Steps the intermediate scene frame by frame until the active scene's name changes. The target
// goes into the static `_menu::scena_po_medziscene` before the scene is opened; the outcome is
// read from the bar, the scene that follows and, after a failed load, the notice and the flag that
// opens the map. The bar's arithmetic is checked apart, without a scene.
class Preloader : public test_support::MenuSceneTest {
  protected:
    float bar() { return find("Canvas/bar").get_component<engine::UiImage>()->fill_amount(); }
    // Returns the frame on which the switch was seen, counted from 1, or -1 if the limit (4 s at
    // 60 frames a second) runs out.
    int frames_until_switch(int limit = 240) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (scene().name() != "_scene_medzi") return i;
        }
        return -1;
    }
};
}  // namespace

// The rows amount to the pace alone while progress is below the 0.2 threshold, and the smaller of
// the two above it. In the last row a pace of 1.2 is held to 1.0.
TEST(PreloaderBar, ShowsThePaceUntilTheRealProgressIsKnownAndBehind) {
    struct Case {
        float fake, real, shown;
    } cases[] = {
        {0.1f, 0.0f, 0.1f},   // nothing known yet
        {0.5f, 0.15f, 0.5f},  // known but below the threshold
        {0.5f, 0.3f, 0.3f},   // behind the pace: the bar holds back
        {0.4f, 0.9f, 0.4f},   // ahead of the pace: the pace rules
        {1.2f, 1.0f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(preloader_skript::zobrazeny(c.fake, c.real, 0.2f), c.shown)
            << c.fake << " " << c.real;
}

TEST_F(Preloader, AQuickTargetStillShowsTheBarFillingForAboutPointEightThreeSeconds) {
    _menu::scena_po_medziscene = "_menu";
    open("_scene_medzi");
    // 0.1 s at 1.2 a second fills about 0.12 of the bar, between the two bounds below.
    frames(6);
    EXPECT_GT(bar(), 0.05f);
    EXPECT_LT(bar(), 0.2f);
    EXPECT_FALSE(scene().find_component<preloader_skript>()->spustene) << "the real load waits for the bar";
    const int switched = 6 + frames_until_switch();
    EXPECT_GE(switched, 50) << "1 / 1.2 s at 60 frames a second";
    EXPECT_LE(switched, 56);
    EXPECT_EQ(scene().name(), "_menu");
}

TEST_F(Preloader, ATargetThatDoesNotLoadReturnsToTheLevelMapWithANotice) {
    const std::string broken = ::testing::TempDir() + "preloader_broken_level.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scene is opened.
    std::ofstream(broken) << R"({"objects": [{"name": "a", "postion": [1, 2]}]})";
    struct Case {
        std::string target, notice;
    } cases[] = {
        {"level019", "Level 19 could not be loaded"},  // no such file
        {broken, "The scene \"" + broken + "\" could not be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        expect_error(c.target);
        // Notices and flag are reset for each case, so what is checked below comes from this load
        // and not from the one before.
        engine::notices::clear();
        _menu::ukaz_hned_levelky = false;
        _menu::scena_po_medziscene = c.target;
        open("_scene_medzi");
        EXPECT_GT(frames_until_switch(), 0);
        EXPECT_EQ(scene().name(), "_menu");
        EXPECT_TRUE(_menu::ukaz_hned_levelky);
        ASSERT_EQ(engine::notices::current().size(), 1u);
        EXPECT_EQ(engine::notices::current()[0].text, c.notice);
    }
    // Shown for a few seconds of real time, then gone.
    seconds(engine::notices::kDefaultSeconds + 0.1);
    EXPECT_TRUE(engine::notices::current().empty());
}
