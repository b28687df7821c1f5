// Walks the menu through its screens and, with WOBBLE_MENU_SHOTS set to a folder, captures each.
#include <gtest/gtest.h>

#include "game/menu/_menu.hpp"
#include "game/menu_screens/menu_fixture.hpp"

using game::_menu;

namespace {
class MenuLook : public test_support::MenuSceneTest {};
}  // namespace

// A walk through the screens in the order a player could take: each panel is closed before the
// next one opens, and the waits let the movements finish before a picture is taken.
TEST_F(MenuLook, EveryScreenOpensWithoutErrors) {
    open("_menu");
    seconds(3);
    shot("01_consent");
    click("Canvas_gdpr/gdpr_menu/okno/yes_btn");
    seconds(0.5);
    shot("02_main_menu");
    click("Canvas/options_btn");
    seconds(1);
    shot("03_options");
    click("Canvas/options_menu/okno/close_btn");
    click("Canvas/how_btn");
    seconds(1);
    shot("04_how_to");
    click("Canvas/how_menu/okno/close_btn");
    seconds(1);
    // The debug panel opens on the fifth click.
    for (int i = 0; i < 5; ++i) click("Canvas/cheat_btn");
    seconds(1);
    shot("05_debug");
    click("Canvas/cheat_menu/okno/close_btn");
    click("Canvas/play_btn");
    seconds(1.5);
    shot("06_map_fresh");
    EXPECT_TRUE(menu().levelky_ukazane);
}

TEST_F(MenuLook, MapWithProgress) {
    _menu::levelka = 12;
    _menu::uloz_hru();
    // Leaves out indexes 1, 4, 7 and 10, which are levels 2, 5, 8 and 11; of 11 passed levels 7
    // have a star, the total checked after the restart.
    for (int i = 0; i < 11; ++i) _menu::pole_hviezdy[i] = i % 3 != 1;
    _menu::uloz_hru();
    restart();
    seconds(3);
    EXPECT_EQ(_menu::levelka, 12);  // the saved progress came back
    EXPECT_EQ(_menu::total_stars(), 7);
    click("Canvas_gdpr/gdpr_menu/okno/no_btn");
    seconds(1);
    shot("07_menu_with_microphone");
    click("Canvas/play_btn");
    seconds(1.5);
    shot("08_map_progress");
    EXPECT_EQ(menu().akt, 12);  // the figure stands on the newest level
    // Hands the item over directly instead of clicking its button. The way from 12 to 9 is three
    // paths long.
    menu().lev_btn_click(&find("lev009"));
    // Short enough to catch the figure still walking.
    seconds(0.3);
    shot("09_walking");
    EXPECT_TRUE(menu().v_pohybe);
    seconds(3);
    shot("10_walked");
    EXPECT_EQ(menu().akt, 9);
    EXPECT_FALSE(menu().v_pohybe);
    EXPECT_LT(
        engine::distance(menu().ja_menu->transform().position2(), find("lev009").transform().position2()),
        0.01f);
}

TEST_F(MenuLook, PathGrowingAndSinging) {
    back_from_first_win(5);
    frames(2);
    click("Canvas_gdpr/gdpr_menu/okno/close_btn");
    // Timed to fall while the path is growing; the later shot shows the new level's marker.
    seconds(1.6);
    shot("11_path_growing");
    seconds(2.5);
    shot("12_new_level_marker");
    EXPECT_EQ(_menu::hrana_levelka, 6);
    // The microphone is on the main menu, not the map, and it is there because level 6 is above
    // the limit of 3.
    click("Canvas/back_btn");
    seconds(2.5);
    const auto mic = find("Canvas/mic_btn/mikrofon").transform().position2();
    pointer_down(mic);
    // Drags over 30 frames, 2 pixels right and 9 up in each, ending 60 right and 270 above the
    // microphone.
    for (int step = 1; step <= 30; ++step) pointer_move(mic + engine::Vec2{step * 2.0f, step * 9.0f});
    // The pointer is still held here, so the shot shows the singing before the release.
    seconds(0.5);
    shot("13_singing");
    pointer_up();
}
