// Clouds and the looping decoration tweens.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/menu_character/funny_tween.hpp"
#include "game/menu_character/oblaky_menu_skript.hpp"
#include "game/menu_screens/menu_fixture.hpp"

using game::funny_tween;

namespace {

// Opens the playground scene for each test and adds bare objects to it, so that one script at a
// time can be watched.
class MenuDecorations : public test_support::MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        open("playground");
    }
    // Type and switch are set before any frame runs, so the script's first frame already sees
    // them. Expected positions in the tests below build on the default place (1, 2).
    engine::SceneObject& animated(int typ, bool on, engine::Vec3 at = {1, 2, 0}) {
        auto& o = scene().create_object("ozdoba");
        o.transform().set_local_position(at);
        auto& t = o.add_component<funny_tween>();
        t.typ_animacie = typ;
        t.on = on;
        return o;
    }
};

}  // namespace

TEST_F(MenuDecorations, ACloudPastItsRightBorderReentersAtTheLeftKeepingItsHeightAndSpin) {
    scene().create_object("hranica_oblaky1").transform().set_position(engine::Vec3{-10, 0, 0});
    scene().create_object("hranica_oblaky2").transform().set_position(engine::Vec3{10, 0, 0});
    auto& cloud = scene().create_object("oblak");
    // Starts 0.0005 short of the right border at 10, so the slow drift crosses it within the two
    // frames run. Its depth of 2 is not kept: 0 is expected after the jump.
    cloud.transform().set_position(engine::Vec3{9.9995f, 3, 2});
    auto& shadow = scene().create_object("tien", &cloud);
    shadow.transform().set_local_position(engine::Vec3{0.2f, -0.3f, 0});
    auto& drift = cloud.add_component<game::oblaky_menu_skript>();
    drift.rotacia = 30;
    frames(2);
    EXPECT_FALSE(shadow.active_self()) << "the shadow is switched off at start";
    EXPECT_NEAR(cloud.transform().position().x, -10, 0.002f) << "then drifting on from there";
    EXPECT_FLOAT_EQ(cloud.transform().position().y, 3);
    EXPECT_FLOAT_EQ(cloud.transform().position().z, 0);
    EXPECT_NEAR(cloud.transform().local_rotation(), 1, 1e-3) << "30 degrees a second for two frames";
    // The cloud has turned by 1 degree, which would shift a child merely turning with it by about
    // 0.005 in x. The tolerance of 1e-4 therefore requires the shadow's offset to stay unturned.
    EXPECT_NEAR(shadow.transform().position().x - cloud.transform().position().x, 0.2f, 1e-4);
}

TEST_F(MenuDecorations, SwitchedOffInTheSceneItStartsThenStopsInTheFirstFrame) {
    auto& o = animated(1, false);
    // A scale other than 1 tells a return to the object's own size from a reset to the default.
    o.transform().set_local_scale({2, 2});
    frames(3);
    EXPECT_NEAR(o.transform().local_scale().x, 2, 0.05f) << "reset; the pulse runs on while it turns upright";
    EXPECT_TRUE(engine::tween::is_tweening(o)) << "turning upright first";
    seconds(0.3);
    EXPECT_FALSE(engine::tween::is_tweening(o));
    EXPECT_FLOAT_EQ(o.transform().local_rotation(), 0);
}

TEST_F(MenuDecorations, SwitchingOffABobLeavesTheObjectWhereItWas) {
    auto& o = animated(3, true);
    seconds(0.5);
    const float bobbed = o.transform().local_position().y;
    // The bob began at height 2, so it is more than half a unit up when switched off, too far to
    // be mistaken for its start.
    EXPECT_GT(bobbed, 2.5f);
    o.get_component<funny_tween>()->on = false;
    seconds(0.3);
    EXPECT_FALSE(engine::tween::is_tweening(o));
    const float stopped = o.transform().local_position().y;
    EXPECT_GE(stopped, bobbed) << "the bob ran on while the object turned upright";
    // The extra half second would reveal a leftover tween still moving the object.
    seconds(0.5);
    EXPECT_FLOAT_EQ(o.transform().local_position().y, stopped) << "and stays where it was left";
}

// The object has no interface rectangle, so type 2 must start no tween and leave the scale exactly
// as it was.
TEST_F(MenuDecorations, BreathingIsOnlyForInterfaceElements) {
    auto& o = animated(2, true);
    seconds(1);
    EXPECT_FALSE(engine::tween::is_tweening(o));
    EXPECT_EQ(o.transform().local_scale(), (engine::Vec2{1, 1}));
}

TEST_F(MenuDecorations, CirclingStopsAfterAHundredSecondsAtTwoHundredRadians) {
    auto& o = animated(6, true);
    // One second past the end of the run. At 2 radians a second, 100 s make 200 radians on a
    // circle of radius 0.4 around the starting place, which ends near (1.195, 1.651).
    seconds(101);
    EXPECT_FALSE(engine::tween::is_tweening(o));
    const auto p = o.transform().local_position();
    EXPECT_NEAR(p.x, 1 + 0.4f * std::cos(200.0f), 1e-3);
    EXPECT_NEAR(p.y, 2 + 0.4f * std::sin(200.0f), 1e-3);
}

TEST_F(MenuDecorations, ANewAnimationWhileRunningRestartsAtOnce) {
    auto& o = animated(9, true);
    seconds(0.35);
    auto* t = o.get_component<funny_tween>();
    t->typ_animacie = 8;
    frames(1);
    // The backup field matching the new type after one frame shows that the change was noticed
    // without waiting for the old animation to finish.
    EXPECT_EQ(t->typ_animacie_zaloha, 8);
    seconds(0.05);
    EXPECT_NE(o.transform().local_rotation(), 0) << "wiggling";
}
