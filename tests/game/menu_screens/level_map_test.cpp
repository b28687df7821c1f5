// The level map: items by progress, walking, choosing and starting a level, the path animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/scene.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_game.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu_screens/menu_fixture.hpp"

using game::_menu;

namespace {

// Pads the number to three digits, so 7 gives "lev007". The map's levels end at 20, and "lev020"
// with its terminator takes 7 of the 8 bytes; snprintf would cut a longer name instead of writing
// past the buffer.
std::string item_name(int level) {
    char name[8];
    std::snprintf(name, sizeof name, "lev%03d", level);
    return name;
}

class LevelMap : public test_support::MenuSceneTest {
  protected:
    // Puts progress into the class-wide fields, saves it and restarts, so the map is built from
    // what was read back from disk and not from leftovers in memory. The star list is brought to
    // exactly 20 entries: {1, 0, 1, 1, 0} gets fifteen zeros behind it, and a longer list would be
    // cut.
    void open_map_with(int levelka, std::vector<int> stars = {}) {
        _menu::levelka = levelka;
        stars.resize(20, 0);
        _menu::pole_hviezdy = stars;
        // Has to come after both assignments and before restart(), which resets the class-wide
        // state: a value not saved by then is lost.
        _menu::uloz_hru();
        restart();
        seconds(0.5);
        menu().play_btn_click();
        seconds(1);
    }
    bool shown(const std::string& path) { return find(path).active_in_hierarchy(); }
    std::string text(const std::string& path) { return find(path).get_component<engine::Label>()->text(); }
};

}  // namespace

// With five levels unlocked, 1 to 4 count as passed and 5 as the newest, which is why the two
// groups are checked apart.
TEST_F(LevelMap, ItemsFollowTheProgress) {
    open_map_with(5, {1, 0, 1, 1, 0});
    for (int level = 1; level <= 20; ++level)
        EXPECT_EQ(find(item_name(level)).active_self(), level <= 5) << item_name(level);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_TRUE(shown(item_name(level) + "/hviezda")) << level;
        // Level 2 was given 0 stars, so its holder is visible but the star picture inside it is
        // not.
        EXPECT_EQ(shown(item_name(level) + "/hviezda/hv_obr"), level != 2) << level;
        EXPECT_TRUE(shown(item_name(level) + "/cesta")) << level;
    }
    EXPECT_FALSE(shown("lev005/hviezda")) << "the newest level has no star holder yet";
    EXPECT_FALSE(shown("lev005/cesta")) << "nor a path onwards";
    EXPECT_FALSE(shown("lev005/btn")) << "the figure stands there: the play button plays it";
    // The stars given add up to 1 + 0 + 1 + 1 + 0 = 3, out of one for each of the 20 levels.
    EXPECT_EQ(text("Canvas/levelky/total_stars"), "<sprite=0>3/20");
    EXPECT_EQ(text("Canvas/levelky/total_score"), "<sprite=1>0");
    EXPECT_EQ(text("Canvas/levelky/level_txt"), "level 5");
    EXPECT_EQ(find("ja_menu").transform().position(), find("lev005").transform().position());
}

TEST_F(LevelMap, WalkingDownThreePathsThenPlayStartsThatLevelWithAClearedScore) {
    open_map_with(5);
    // Set after the map is open, because open_map_with() restarts and would reset class-wide
    // values. All three are non-zero so that the zeros checked after the play click prove a reset.
    game::_game::score = 37;
    game::_game::score_respawn = 12;
    game::_game::stars = 1;
    click("lev002/btn");
    EXPECT_EQ(menu().ciel, 2);
    EXPECT_EQ(text("Canvas/levelky/level_txt"), "level 2");
    // Early in the walk the target is already 2 while the level stood on is still 5; akt changes
    // only along the way.
    frames(2);
    EXPECT_TRUE(menu().v_pohybe);
    EXPECT_EQ(menu().akt, 5);
    // The walk from 5 to 2 runs over the paths 5-4, 4-3 and 3-2; eight seconds leave room for all
    // of them.
    seconds(8);
    EXPECT_FALSE(menu().v_pohybe);
    EXPECT_EQ(menu().akt, 2);
    // The button of the level under the figure is hidden and the one it left is back, the reverse
    // of the state at the start.
    EXPECT_FALSE(shown("lev002/btn"));
    EXPECT_TRUE(shown("lev005/btn"));
    const auto figure = find("ja_menu").transform().position2();
    const auto item = find("lev002").transform().position2();
    EXPECT_LT(engine::distance(figure, item), 1.0f) << "the walk ends on the item";

    click("Canvas/play2_btn");
    // The level's scene is only noted here at the click; the scene that opens first is the
    // intermediate one, checked a second later.
    EXPECT_EQ(_menu::scena_po_medziscene, "level002");
    EXPECT_EQ(_menu::hrana_levelka, 2);
    EXPECT_EQ(game::_game::score, 0);
    EXPECT_EQ(game::_game::score_respawn, 0);
    EXPECT_EQ(game::_game::stars, 0);
    seconds(1);
    EXPECT_EQ(scene().name(), "_scene_medzi");
}

TEST_F(LevelMap, ALevelWithoutAScenePopsAComingSoonNoticeInstead) {
    open_map_with(20);
    // Sets the target directly instead of walking there, so the play button is tried on level 17
    // without waiting for the figure.
    menu().ciel = 17;
    click("Canvas/play2_btn");
    EXPECT_TRUE(shown("Canvas/levelky/coming_soon"));
    // The next scene must not have been noted either, or a later passage through the intermediate
    // scene could lead to a level that cannot open.
    EXPECT_NE(_menu::scena_po_medziscene, "level017");
    seconds(2.5);
    EXPECT_FALSE(shown("Canvas/levelky/coming_soon"));
    EXPECT_EQ(scene().name(), "_menu");
}

TEST_F(LevelMap, PlayPressedBeforeTheHeldLoadExistsWaitsForIt) {
    open("_menu");
    // One frame only, so that the press below comes before the held load has begun.
    frames(1);
    ASSERT_FALSE(menu().ao);
    menu().akt = menu().ciel = 1;  // the figure on level 1, as the map leaves it
    menu().play2_btn_click();
    seconds(0.7);
    EXPECT_EQ(scene().name(), "_scene_medzi") << "released once the held load began, right after the fade";
    seconds(1.5);
    EXPECT_EQ(scene().name(), "level001");
}

TEST_F(LevelMap, ANewlyUnlockedLevelGetsItsPathGrownAndItsMarker) {
    // Leaves level 6 unlocked and saved while hrana_levelka is still 5, the state in which the map
    // has a path to grow.
    back_from_first_win(5);
    seconds(0.2);
    frames(2);
    EXPECT_TRUE(menu().levelky_ukazane);
    EXPECT_FALSE(find("lev006").active_self()) << "the map first shows the state before the unlock";
    EXPECT_FALSE(find("Canvas/play2_btn").active_self());
    seconds(0.6);
    // The request is used up once the growing starts, so a later opening of the map does not play
    // it again.
    EXPECT_FALSE(_menu::ukaz_animaciu_cesty);
    ASSERT_NE(scene().find("copy", true), nullptr);
    // While the copy grows, the real path of level 5 stays hidden; otherwise the finished path
    // would show beneath it.
    EXPECT_FALSE(find("lev005/cesta").active_self());
    seconds(2.2);
    EXPECT_EQ(_menu::hrana_levelka, 6);
    EXPECT_TRUE(find("lev006").active_self());
    EXPECT_TRUE(find("lev006/znacka").active_self());
    auto* source = find("lev005/cesta").get_component<engine::Terrain>();
    auto* grown = scene().find("copy", true)->get_component<engine::Terrain>();
    // An assertion that stops the test, because the loop below reads both outlines by the same
    // index and needs equal counts.
    ASSERT_EQ(source->point_count(), grown->point_count());
    // Its corners curve as the drawn path's do.
    for (int i = 1; i + 1 < grown->point_count(); ++i)
        EXPECT_EQ(grown->point_kind(i), source->point_kind(i)) << i;
    // The copy reaches the next item.
    const auto end = grown->transform().transform_point(grown->point(grown->point_count() - 1));
    // Near is enough: the path has to end by the item, not on its exact position.
    EXPECT_LT(engine::distance(end, find("lev006").transform().position2()), 30.0f);
    // Walking up to the new level pops the play button back in.
    click("lev006/btn");
    // A single path, from 5 to 6, so half the time of the longer walk above is enough.
    seconds(4);
    EXPECT_EQ(menu().akt, 6);
    EXPECT_TRUE(find("Canvas/play2_btn").active_self());
}

TEST_F(LevelMap, MapScrollingStopsAtItsBounds) {
    open_map_with(20);
    auto& m = menu();
    // The first and the last level stand for the two ends of the map.
    for (int level : {1, 20}) {
        // Moves the figure without a walk; the next frame lets the map follow it.
        m.ja_menu->transform().set_local_position(find(item_name(level)).transform().local_position());
        frames(1);
        const auto p = m.mapa->transform().local_position();
        // The map slides against the figure's movement, so its limits appear negated and swapped:
        // x has to lie between -mapa_max_x and -mapa_min_x, and y likewise.
        EXPECT_GE(p.x, -m.mapa_max_x);
        EXPECT_LE(p.x, -m.mapa_min_x);
        EXPECT_GE(p.y, -m.mapa_max_y);
        EXPECT_LE(p.y, -m.mapa_min_y);
    }
    m.ja_menu->transform().set_local_position(engine::Vec3{0, 100, 0});
    frames(1);
    EXPECT_FLOAT_EQ(m.mapa->transform().local_position().y, -m.mapa_max_y)
        << "far off the map the edge holds";
}

namespace {

struct ScreenBox {
    engine::Vec2 min, max;
    // Allows half a pixel on each side for rounding: with the outer box starting at y = 0, a lower
    // edge at -0.3 still counts as inside and one at -0.6 does not.
    bool inside(const ScreenBox& o) const {
        return min.x >= o.min.x - 0.5f && min.y >= o.min.y - 0.5f && max.x <= o.max.x + 0.5f &&
               max.y <= o.max.y + 0.5f;
    }
};

// Where an interface element stands on the screen (pixels, origin bottom-left).
ScreenBox screen_box(const engine::SceneObject& element) {
    const engine::UiRect r = element.get_component<engine::RectTransform>()->rect();
    // Starts inside out, with min huge and max hugely negative, so the first corner replaces both.
    ScreenBox box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    // All four corners are taken, not just two opposite ones, so the box stays right for an
    // element that is rotated or mirrored.
    for (engine::Vec2 corner :
         {r.min, r.max(), engine::Vec2{r.min.x, r.max().y}, engine::Vec2{r.max().x, r.min.y}}) {
        const engine::Vec2 p = element.transform().transform_point(corner);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

}  // namespace

// The play button, the level's name and the totals sit on the bar at the bottom, which the map
// scrolls behind like the screen's edge: at every aspect, wherever the figure stands, they lie on the
// bar and the figure with its marker stands in the view above it.
TEST_F(LevelMap, ThePlayButtonAndTotalsSitOnTheBarAboveWhichTheFigureStands) {
    struct Size {
        const char* name;
        int width, height;
    };
    // The widths over heights are 1.33, 1.78 and 2.33, from the narrowest view to the widest.
    for (const Size& s : {Size{"4:3", 320, 240}, Size{"16:9", 320, 180}, Size{"21:9", 420, 180}}) {
        SCOPED_TRACE(s.name);
        // Has to come before open_map_with(): the size is kept in the fixture, and the restart in
        // there builds the new drawing device from it.
        draw_offscreen(s.width, s.height, "_menu");
        open_map_with(20);
        auto& m = menu();
        for (int level = 1; level <= 20; ++level) {
            SCOPED_TRACE(level);
            // Puts the figure on the level at once by making the level stood on and the target
            // equal; the frame after nastav_levelky() lets the map scroll before anything is
            // measured.
            m.akt = m.ciel = level;
            m.nastav_levelky();
            frames(1);
            const ScreenBox bar = screen_box(find("Canvas/levelky/lista"));
            for (const char* path : {"Canvas/play2_btn", "Canvas/levelky/level_txt",
                                     "Canvas/levelky/total_score", "Canvas/levelky/total_stars"})
                EXPECT_TRUE(screen_box(find(path)).inside(bar)) << path;
            const ScreenBox figure = screen_box(find("ja_menu_obr"));
            // Screen y grows upwards, so the figure's lowest edge has to be above the bar's top,
            // and its highest edge below the top of the screen.
            EXPECT_GT(figure.min.y, bar.max.y);
            EXPECT_LT(figure.max.y, float(s.height));
        }
    }
}
