/*
 * Checks the static helpers of _moje one family at a time: level numbers, colours, random numbers,
 * text and clock, the log, and the on-screen test. The log lives in class-wide state, so its test
 * resets that state before and after itself. The visibility cases run in a fixture with a fixed
 * screen and an orthographic camera, whose view edges are round numbers that the cases can sit on
 * or just beside.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "game/level/_moje.hpp"
#include "support/engine_fixture.hpp"

using game::_moje;

TEST(Moje, LevelNumberFromSceneName) {
    // A number comes only from "level" followed by digits to the very end; a suffix
    // ("level003editor"), an underscore or a letter in the digits' place gives 0.
    const std::map<std::string, int> cases = {{"level001", 1},     {"level007", 7},       {"level020", 20},
                                              {"level_editor", 0}, {"leveleditor01", 0},  {"_menu", 0},
                                              {"_scene_medzi", 0}, {"level003editor", 0}, {"levelx", 0}};
    for (const auto& [name, number] : cases) EXPECT_EQ(_moje::level_number_of(name), number) << name;
}

TEST(Moje, HexColours) {
    engine::Color opaque = _moje::hexToColor("#ff8000");
    EXPECT_FLOAT_EQ(opaque.r, 1);
    EXPECT_FLOAT_EQ(opaque.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(opaque.b, 0);
    EXPECT_FLOAT_EQ(opaque.a, 1);
    for (const char* half : {"0x10203080", "10203080", "#10203080"}) {
        engine::Color c = _moje::hexToColor(half);
        EXPECT_FLOAT_EQ(c.a, 128 / 255.0f) << half;
        EXPECT_FLOAT_EQ(c.r, 16 / 255.0f) << half;
        EXPECT_FLOAT_EQ(c.b, 48 / 255.0f) << half;
    }
}

TEST(Moje, RandomRangeIncludesBothEnds) {
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[_moje::random_range(1, 3)];
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [value, count] : seen) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 3);
        // 3000 even draws give each value about 1000 with a standard deviation near 26, so 800
        // leaves wide room for chance yet catches an end that is rarely drawn.
        EXPECT_GT(count, 800);
    }
}

TEST(Moje, SmallTextHelpers) {
    EXPECT_EQ(_moje::last_characters("level007", 3), "007");
    EXPECT_EQ(_moje::last_characters("ab", 5), "ab");
    EXPECT_EQ(_moje::ListToString(std::vector<std::string>{"a", "b", "c"}), "a, b, c, ");
    EXPECT_EQ(_moje::ListToString(std::vector<int>{}), "");
    double t = _moje::milisekundy();
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 86400);
    EXPECT_GT(_moje::current_epoch_time(), 1.5e8);  // well after 2021
}

TEST(Moje, LogCollectsOnlyWhenSwitchedOn) {
    _moje::reset_class_state();
    _moje::log("hidden");
    EXPECT_EQ(_moje::log_str, "");
    _moje::ukaz_logicko = true;
    _moje::log("one");
    _moje::log("two");
    EXPECT_EQ(_moje::log_str, "one\ntwo");
    _moje::log("fresh", true);
    EXPECT_EQ(_moje::log_str, "fresh");
    _moje::reset_class_state();
}

class MojeView : public test_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::set_size(1000, 500);  // aspect 2
        engine::SceneObject& camera = scene().create_object("Main Camera");
        camera.set_tag("MainCamera");
        camera.transform().set_position(engine::Vec3{2, 1, -10});
        // Half the height is 4 and half the width 4 * 2 = 8, taken around the camera's (2, 1).
        camera.add_component<engine::Camera>().set_orthographic_size(4);  // view x -6..10, y -3..5
    }
    void TearDown() override {
        // The screen size is static and would carry over into later tests.
        engine::Screen::set_size(1280, 720);
        EngineTest::TearDown();
    }
    bool seen(engine::Vec2 at, float offset) {
        engine::SceneObject& target = scene().create_object("target");
        target.transform().set_position(engine::Vec3{at.x, at.y, 0});
        return _moje::on_screen(target.transform(), offset);
    }
};

TEST_F(MojeView, OnScreenIsStrictlyInsideTheWidenedView) {
    struct Case {
        engine::Vec2 at;
        float offset;
        bool seen;
    };
    // Offset 1 moves the right edge from 10 to 11: 10.5 comes in, 11 itself stays out. Offset -1
    // moves it to 9, so 9.5 drops out and 8.5 stays.
    const Case cases[] = {
        {{2, 1}, 0, true},      {{9.9f, 4.9f}, 0, true}, {{10, 1}, 0, false},  // right edge
        {{-6, 1}, 0, false},    {{2, 5}, 0, false},      {{2, -3}, 0, false},  // left, top, bottom edges
        {{10.5f, 1}, 1, true},  {{2, -3.9f}, 1, true},   {{11, 1}, 1, false},  // widened: edge moves out
        {{9.5f, 1}, -1, false}, {{8.5f, 1}, -1, true},                         // narrowed
    };
    for (const Case& c : cases)
        EXPECT_EQ(seen(c.at, c.offset), c.seen) << c.at.x << ", " << c.at.y << " offset " << c.offset;
}
