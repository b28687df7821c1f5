#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/player_world.hpp"

using game::move_controller;
using nlohmann::json;

namespace {

class Abilities : public test_support::PlayerWorld {
  protected:
    // The pad's up: the vertical axis without the jump keys.
    void up(bool down) {
        engine_->system<engine::InputSystem>()->inject(
            engine::GamepadButtonEvent{engine::GamepadButton::dpad_up, down});
    }
    float point_gravity(std::size_t i) { return move_controller::jelly->points()[i].body->gravity_scale(); }
};

TEST_F(Abilities, EachSizeChangeBlocksTheNextForAQuarterSecond) {
    build_flat();
    move_controller& mc = controller();
    up(true);
    frames(1);
    ASSERT_TRUE(mc.nafuknuty);
    up(false);
    frames(6);  // 0.1 s: released, but the block holds the body inflated
    EXPECT_TRUE(mc.nafuknuty);
    up(true);
    frames(1);
    up(false);
    seconds(0.2);  // the block has ended in between: deflated in that frame
    EXPECT_FALSE(mc.nafuknuty);
    EXPECT_FALSE(mc.moznost_nafuknutia) << "the deflation blocks again";
    up(true);
    frames(1);
    EXPECT_FALSE(mc.nafuknuty) << "a press within the block is ignored";
    seconds(0.3);
    EXPECT_TRUE(mc.nafuknuty) << "held up inflates as soon as the block ends";
    seconds(0.3);
    EXPECT_NEAR(move_controller::jelly->transform().local_scale().x, 1.6f, 1e-3);
    EXPECT_NEAR(move_controller::jelly->points()[3].object->transform().local_scale().x, 1.92f, 1e-3);
    for (const auto* part : {&mc.oko1, &mc.huba2})
        EXPECT_NEAR((*part)->transform().local_scale().x, 1.6f, 1e-3) << "the face grows with the body";
}

TEST_F(Abilities, TheInflationsDelayedCallEndsWithTheJelly) {
    // A restart within 0.4 s of an inflation destroys the jelly; the call must not outlive it.
    build_flat();
    move_controller& mc = controller();
    up(true);
    frames(1);
    ASSERT_TRUE(mc.nafuknuty);
    const engine::TweenId pending = mc.id_tween;
    ASSERT_TRUE(engine::tween::is_tweening(pending));
    scene().destroy(mc.object());
    frames(2);  // destroyed at the end of the first, noticed by the tweens in the second
    EXPECT_FALSE(engine::tween::is_tweening(pending));
    seconds(0.5);
}

TEST_F(Abilities, ElevatorBanDeflatesAtOnceEvenWithUpHeld) {
    build_flat();
    up(true);
    seconds(0.3);
    ASSERT_TRUE(controller().nafuknuty);
    move_controller::nafuknutie_zakazane_vytahom = true;
    frames(1);
    EXPECT_FALSE(controller().nafuknuty);
    seconds(0.5);
    EXPECT_FALSE(controller().nafuknuty);
}

TEST_F(Abilities, ParachuteOnlyWhenFallingAndGravityFlipEndsWithDeflation) {
    build_flat();
    up(true);
    seconds(0.3);
    EXPECT_FLOAT_EQ(point_gravity(0), 1) << "inflated at rest on the ground keeps gravity 1";

    key(engine::Key::g, true);
    frames(1);
    key(engine::Key::g, false);
    EXPECT_FLOAT_EQ(point_gravity(2), -1);
    EXPECT_FLOAT_EQ(move_controller::jelly->gravity_scale(), 1) << "the body's own setting stays";
    up(false);
    seconds(0.1);
    EXPECT_FALSE(controller().nafuknuty);
    for (std::size_t i = 0; i < 17; ++i) EXPECT_FLOAT_EQ(point_gravity(i), 1) << i;

    // A fall of more than 1 unit/s while inflated opens the parachute.
    build(json::array({flat_ground(), player({0, 30})}));
    up(true);
    seconds(0.6);
    EXPECT_TRUE(controller().gravitacia_nastavena);
    EXPECT_FLOAT_EQ(point_gravity(5), 0.3f);
    float fastest_fall = 0;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        if (controller().pocet_dotykov == 0) fastest_fall = std::max(fastest_fall, -centre().velocity().y);
    }
    EXPECT_LT(fastest_fall, 3.0f) << "inflated, it floats down";
}

}  // namespace
