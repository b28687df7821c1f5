// The menu's opening, main menu entrances, panels, the debug panel and the consent dialog, on the
// game's own menu scene.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/menu/GDPR.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu_screens/menu_fixture.hpp"

using game::_menu;

namespace {

class MainMenu : public test_support::MenuSceneTest {
  protected:
    engine::Vec2 anchored(const std::string& path) {
        return find(path).get_component<engine::RectTransform>()->anchored_position();
    }
    engine::SettingsStore& store() { return engine::SettingsStore::global(); }
    // Saves before restarting, since the restart resets levelka and the menu then has only the
    // file to read it from.
    void save_progress(int levelka) {
        _menu::levelka = levelka;
        _menu::uloz_hru();
        restart();
    }
};

}  // namespace

// Nothing is saved beforehand, so each value checked here comes from the menu's own defaults. The
// button positions are the resting places the other tests compare with: 67 for a button that has
// arrived, -300 for one kept below.
TEST_F(MainMenu, FreshInstallSavesLevelOneAndOpensOnTheMainMenuWithoutTheMicrophone) {
    open("_menu");
    seconds(1.2);
    EXPECT_EQ(store().get_int("levelka"), 1);
    EXPECT_EQ(_menu::pole_hviezdy, std::vector<int>(20, 0));
    EXPECT_EQ(_menu::pole_score, std::vector<int>(20, 0));
    EXPECT_EQ(menu().akt, 1);
    EXPECT_EQ(menu().ciel, 1);
    EXPECT_EQ(_menu::hrana_levelka, 1);
    EXPECT_FALSE(menu().levelky_ukazane);
    EXPECT_FLOAT_EQ(anchored("Canvas/play_btn").y, 67);
    EXPECT_FLOAT_EQ(anchored("Canvas/titulok").y, -121);
    EXPECT_NEAR(anchored("Canvas/developed").y, 2.6f, 1e-4);
    // With only level 1 unlocked the microphone stays parked, though the other elements have long
    // arrived.
    EXPECT_FLOAT_EQ(anchored("Canvas/mic_btn").y, -300);
}

TEST_F(MainMenu, MicrophoneComesInOnlyAboveLevelThree) {
    // The two values on either side of the limit: 3 must keep the button away and 4 must bring it
    // in.
    for (int levelka : {3, 4}) {
        save_progress(levelka);
        // The opening step comes after 0.2 s; 0.24 + 0.1 = 0.34 s later the button should be
        // caught in mid-flight.
        seconds(0.2 + 0.24 + 0.1);
        const float arriving = anchored("Canvas/mic_btn").y;
        seconds(1);
        EXPECT_FLOAT_EQ(anchored("Canvas/mic_btn").y, levelka > 3 ? 67 : -300) << "levelka " << levelka;
        // At level 3 the button never sets off, so only level 4 has an arrival to catch.
        if (levelka > 3) {
            EXPECT_LT(arriving, 67) << "still on its way 0.34 s after the opening step";
        }
    }
}

TEST_F(MainMenu, EscapeTogglesTheOptionsPanelAndTheMenuComesBack) {
    open("_menu");
    seconds(1.5);
    press(engine::Key::escape);
    seconds(0.5);
    EXPECT_TRUE(menu().options_menu_prislo);
    EXPECT_FLOAT_EQ(anchored("Canvas/options_menu").x, 0);
    EXPECT_FLOAT_EQ(anchored("Canvas/play_btn").y, -300);
    // P closes the panel that Escape opened, so both keys work the same toggle.
    press(engine::Key::p);
    seconds(1);
    EXPECT_FALSE(menu().options_menu_prislo);
    EXPECT_FLOAT_EQ(anchored("Canvas/options_menu").x, -1600);
    EXPECT_FLOAT_EQ(anchored("Canvas/play_btn").y, 67);
}

TEST_F(MainMenu, DebugPanelOpensOnTheFifthClickAndCountsAgain) {
    open("_menu");
    seconds(0.5);
    // One click short of opening: the panel must still be parked at -3200 with the count at 4.
    for (int i = 0; i < 4; ++i) click("Canvas/cheat_btn");
    seconds(0.5);
    EXPECT_FLOAT_EQ(anchored("Canvas/cheat_menu").x, -3200);
    EXPECT_EQ(menu().cheat_clicked, 4);
    click("Canvas/cheat_btn");
    seconds(0.5);
    EXPECT_FLOAT_EQ(anchored("Canvas/cheat_menu").x, 0);
    // The count starts again from zero on opening, so the next opening takes five clicks too.
    EXPECT_EQ(menu().cheat_clicked, 0);
    // Looks the label up on each call, so the second reading shows the text after the click. For
    // "ukaz_fps_btn" the path becomes "Canvas/cheat_menu/ukaz_fps_btn/textik".
    const auto caption = [&](const char* button) {
        std::string path = "Canvas/cheat_menu/";
        path.append(button).append("/textik");
        return find(path).get_component<engine::Label>()->text();
    };
    EXPECT_EQ(caption("ukaz_fps_btn"), "has_key(\"ukaz_fps\")\n= False");
    click("Canvas/cheat_menu/ukaz_fps_btn");
    EXPECT_EQ(caption("ukaz_fps_btn"), "has_key(\"ukaz_fps\")\n= True");
    // Drops the store held in memory, so the key found afterwards can only have come from the
    // file.
    restart();
    EXPECT_TRUE(store().has_key("ukaz_fps")) << "the switch is saved at once";
}

TEST_F(MainMenu, UnlockAllReopensTheMenuWithEveryLevel) {
    open("_menu");
    seconds(0.5);
    menu().unlock_all_levels();
    // Gives the reopened menu scene its first frames; menu() below then finds the new scene's
    // object.
    frames(2);
    EXPECT_EQ(scene().name(), "_menu");
    seconds(0.5);
    EXPECT_EQ(store().get_int("levelka"), 20);
    menu().play_btn_click();
    seconds(1);
    for (int level = 1; level <= 20; ++level) {
        char name[8];
        std::snprintf(name, sizeof name, "lev%03d", level);
        EXPECT_TRUE(find(name).active_self()) << name;
    }
}

TEST_F(MainMenu, DebugEraseLeadsToAFreshlyOpenedMenu) {
    // Puts both sounds at a value other than the fresh one, so that the check at the end can tell
    // an erased setting from one that survived.
    store().set_int("music_volume", -80);
    store().set_int("sound_fx_volume", -80);
    save_progress(7);
    seconds(1);
    menu().delete_ulozisko();
    // Time for the erase to lead back to the menu scene by itself; the test opens nothing here.
    seconds(3);
    EXPECT_EQ(scene().name(), "_menu");
    seconds(1);
    EXPECT_EQ(_menu::levelka, 1);
    EXPECT_EQ(store().get_int("levelka"), 1);
    // Both sounds on again, as on a fresh install, not the erased settings written back.
    EXPECT_EQ(store().get_int("music_volume", 1), 0);
    // The fallback is 1, so a missing key would fail: the 0 must really have been stored.
    EXPECT_EQ(store().get_int("sound_fx_volume", 1), 0);
    EXPECT_EQ(menu().akt, 1);
    EXPECT_FLOAT_EQ(anchored("Canvas_gdpr/gdpr_menu").x, 0) << "a fresh install asks for consent again";
}

// Every answer reaches the disk when it is given: each restart below reads the store from its file.
TEST_F(MainMenu, ConsentAnswersAcrossRestarts) {
    const auto dialog_x = [&] { return anchored("Canvas_gdpr/gdpr_menu").x; };
    open("_menu");
    frames(2);
    EXPECT_FLOAT_EQ(dialog_x(), 0);
    click("Canvas_gdpr/gdpr_menu/okno/pl_btn");
    EXPECT_FLOAT_EQ(dialog_x(), 0) << "the policy button leaves the dialog open";
    click("Canvas_gdpr/gdpr_menu/okno/no_btn");
    EXPECT_FLOAT_EQ(dialog_x(), 5000);

    // Opens the scene again without restart(), so the class-wide state survives and the dialog
    // knows it was already offered.
    open("_menu");
    frames(2);
    EXPECT_FLOAT_EQ(dialog_x(), 5000) << "offered once per run";

    restart();
    // The two keys answer different questions: the first says that an answer was given, the second
    // which one. After a refusal they are 1 and 0.
    EXPECT_EQ(store().get_int("result_gdpr"), 1);
    EXPECT_EQ(store().get_int("result_gdpr_sdk"), 0);
    frames(2);
    EXPECT_FLOAT_EQ(dialog_x(), 0) << "a refusal is asked again at the next start";
    // Closing without an answer also parks the dialog, but the acceptance below still has to be
    // given in a new run.
    click("Canvas_gdpr/gdpr_menu/okno/close_btn");
    EXPECT_FLOAT_EQ(dialog_x(), 5000);
    restart();
    frames(2);
    click("Canvas_gdpr/gdpr_menu/okno/yes_btn");
    restart();
    EXPECT_EQ(store().get_int("result_gdpr_sdk"), 1);
    frames(2);
    EXPECT_FLOAT_EQ(dialog_x(), 5000) << "an acceptance ends the questioning";
}

TEST_F(MainMenu, ConsentTakesATapOnTheFirstFrameItShows) {
    open("_menu");
    // A single frame: the dialog must already be in place at x = 0 while the cover is still up.
    frames(1);
    ASSERT_FLOAT_EQ(anchored("Canvas_gdpr/gdpr_menu").x, 0);
    // Under the black cover that is still fading the menu in.
    ASSERT_TRUE(find("Canvas_zakrytie/zakrytie").active_self());
    // Goes through the input system and not click(), which calls the button directly and would not
    // notice a cover that swallows the tap.
    pointer_down(find("Canvas_gdpr/gdpr_menu/okno/yes_btn").transform().position().xy());
    pointer_up();
    EXPECT_FLOAT_EQ(anchored("Canvas_gdpr/gdpr_menu").x, 5000);
    EXPECT_EQ(store().get_int("gdpr_ukazane"), 1);
}

TEST(ConsentAddress, PrivacyPolicyAddressComesFromItsDataFile) {
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the address begins with the prefix.
    EXPECT_EQ(game::GDPR::privacy_policy_address().rfind("https://", 0), 0u);
}

TEST_F(MainMenu, HelpButtonComesBackAfterEachPanelAndTheMap) {
    struct Visit {
        const char* what;
        std::function<void()> go, back;
    };
    // The steps call menu() only when they run, so they can be written down before the scene is
    // open.
    const Visit visits[] = {
        {"options", [&] { press(engine::Key::escape); }, [&] { press(engine::Key::escape); }},
        {"how-to", [&] { menu().how_menu_prid(); }, [&] { menu().how_menu_odid(); }},
        {"the map", [&] { menu().play_btn_click(); }, [&] { menu().back_btn_click(); }},
    };
    open("_menu");
    seconds(1.5);
    // Read from the scene instead of written as a number, so the test asks only that the button
    // returns to where it was.
    const float home_y = anchored("Canvas/how_btn").y;
    for (const Visit& v : visits) {
        v.go();
        seconds(1);
        EXPECT_FLOAT_EQ(anchored("Canvas/how_btn").y, -300) << v.what;
        v.back();
        seconds(1);
        EXPECT_FLOAT_EQ(anchored("Canvas/how_btn").y, home_y) << "back from " << v.what;
        EXPECT_FLOAT_EQ(anchored("Canvas/play_btn").y, 67) << "back from " << v.what;
    }
}

TEST_F(MainMenu, TheMenuNeverArrivesOverTheMap) {
    // Away means parked off the screen: the buttons below at -300, the title above at 400.
    const auto menu_is_away = [&](const char* when) {
        EXPECT_TRUE(menu().levelky_ukazane) << when;
        EXPECT_FLOAT_EQ(anchored("Canvas/play_btn").y, -300) << when;
        EXPECT_FLOAT_EQ(anchored("Canvas/titulok").y, 400) << when;
        EXPECT_FLOAT_EQ(anchored("Canvas/how_btn").y, -300) << when;
    };
    open("_menu");
    // Play pressed while the menu's elements are still waiting to fly in.
    seconds(0.25);
    // At 0.25 s the opening step at 0.2 s has just passed, so entrances already scheduled must be
    // called off by the map.
    menu().play_btn_click();
    seconds(1.5);
    menu_is_away("play before the menu had arrived");

    menu().back_btn_click();
    seconds(1.5);
    // The options panel opened and closed while the map is on its way.
    menu().play_btn_click();
    // Each press takes two frames, so the panel is opened and closed within four frames, while the
    // map is still arriving. Closing the panel normally brings the menu back, which must not
    // happen here.
    press(engine::Key::escape);
    press(engine::Key::escape);
    seconds(1.5);
    menu_is_away("options closed before the map arrived");
}

TEST_F(MainMenu, ComfortChoicesAreKeptAtOnceAndShownOnTheirToggles) {
    // Each pair is the toggle's object and the store key it writes.
    const char* toggles[][2] = {{"touch_size_toggle", "touch_buttons_large"},
                                {"left_handed_toggle", "touch_left_handed"},
                                {"shake_toggle", "reduced_shake"}};
    const auto path = [](const char* toggle) {
        return std::string("Canvas/options_menu/comfort_options/") + toggle;
    };
    // Asks for both pictures, since a toggle showing neither or both would otherwise pass as
    // switched on.
    const auto shows_on = [&](const char* toggle) {
        return find(path(toggle) + "/obr1").active_self() && !find(path(toggle) + "/obr2").active_self();
    };
    open("_menu");
    frames(2);
    for (const auto& t : toggles) {
        EXPECT_FALSE(shows_on(t[0])) << t[0];
        click(path(t[0]));
        EXPECT_TRUE(shows_on(t[0])) << t[0];
    }
    // Nothing is saved by hand between the clicks and this restart, so the toggles must have
    // written their choices themselves.
    restart();
    frames(2);
    for (const auto& t : toggles) {
        EXPECT_EQ(store().get_int(t[1]), 1) << t[1] << " read back from the file";
        EXPECT_TRUE(shows_on(t[0])) << t[0];
        // A second click switches back, and the key then holds 0.
        click(path(t[0]));
        EXPECT_EQ(store().get_int(t[1]), 0) << t[1];
    }
}
