// Rotators, tippers, the pulley, the rolling cube and the stones, in a small world with real physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/movers/kamen2_skript.hpp"
#include "game/movers/kamen_skript.hpp"
#include "game/movers/pohyb_kocky_skript.hpp"
#include "game/movers/postupna_rotacia.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/move_controller.hpp"
#include "game/player/player_world.hpp"

using nlohmann::json;

namespace {

// Adds scene descriptions and typed lookups to PlayerWorld. The tests share one pattern: build a
// small world, advance it by whole frames and read the state in between. A second is 60 frames,
// and the counts around a switch are picked to fall on either side of it.
class Rotators : public test_support::PlayerWorld {
  protected:
    // A body without gravity, so that only the class under test turns it.
    static json floating(const std::string& name, engine::Vec2 at, json extra) {
        // The zero angular drag matters as much as the missing gravity: a spin that a test or
        // script sets stays as it was, so a change shows that something drove the body.
        json components = json::array({{{"type", "RigidBody"}, {"gravity_scale", 0}, {"angular_drag", 0}},
                                       {{"type", "CircleCollider"}, {"radius", 0.5}}});
        // The argument has to be an array of component objects, since iterating over a bare object
        // would append its values instead.
        for (const json& c : extra) components.push_back(c);
        return {{"name", name}, {"position", {at.x, at.y}}, {"components", components}};
    }
    // A static trigger band across the way at x.
    static json marker(const std::string& name, float x) {
        // The band reaches from 18 to 22 in height, so discs floating at y = 20 cross it and one
        // at y = 30 does not. At 8 units/s a disc moves about 0.13 in a frame, too little to jump
        // over a band 0.4 wide.
        return {
            {"name", name},
            {"position", {x, 20}},
            {"components", json::array({{{"type", "BoxCollider"}, {"size", {0.4, 4}}, {"trigger", true}}})}};
    }
    // A stone of the game's own template on the ground.
    static json stone(engine::Vec2 at, const json& driver) {
        return {
            {"template", "kamen"}, {"name", "kamen"}, {"position", {at.x, at.y}}, {"components", {driver}}};
    }

    // The object has to be in the current scene and carry a RigidBody, because both lookups are
    // dereferenced directly.
    engine::RigidBody& body(const std::string& name) {
        return *scene().find(name)->get_component<engine::RigidBody>();
    }
    template <class T>
    T& behaviour(const std::string& name) {
        return *scene().find(name)->get_component<T>();
    }
};

// One turning direction: the angle of a step and the window expected at the start, after the first
// step and after the second. Only the limit on the side of the turn moves; the other stays 3600
// degrees away, too far to matter here. For 90 the upper limit goes 0, 90, 180; for -90 the lower
// one goes 0, -90, -180.
struct StepCase {
    float uhol;
    engine::JointLimits start;
    engine::JointLimits after_first;
    engine::JointLimits after_second;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of StepCase.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << "angle " << c.uhol;
}

class StepwiseHinge : public Rotators, public ::testing::WithParamInterface<StepCase> {};

// The frames add up over the test. The window is read at frames 59 and 62, around the first step
// at 60, then at 177 and 187, around the second at 180. The last check, at 267, comes before a
// third step would be due at 300.
TEST_P(StepwiseHinge, OpensItsWindowAfterTheFirstSecondThenEveryPause) {
    const StepCase& c = GetParam();
    // The motor has to push towards the limit that opens; with the other sign it would turn away
    // into the wide side of the window.
    const float speed = c.uhol > 0 ? 120.0f : -120.0f;
    build(json::array({floating(
        "rotator", {0, 20},
        {{{"type", "HingeJoint"}, {"use_motor", true}, {"motor", {{"speed", speed}, {"max_force", 10000}}}},
         {{"type", "postupna_rotacia"}, {"uhol", c.uhol}}})}));
    frames(1);
    auto& hinge = behaviour<engine::HingeJoint>("rotator");
    EXPECT_EQ(hinge.limits(), c.start);
    EXPECT_TRUE(hinge.use_limits());
    frames(58);  // just under a second: nothing yet
    EXPECT_EQ(hinge.limits(), c.start);
    frames(3);
    EXPECT_EQ(hinge.limits(), c.after_first);
    // This also leaves time for the turn itself: 90 degrees at 120 degrees/s take 0.75 s, or 45
    // frames.
    frames(115);  // the pause of 2 s is not over
    EXPECT_EQ(hinge.limits(), c.after_first);
    EXPECT_NEAR(hinge.joint_angle(), c.uhol, 2)
        << "the motor turned it on to the new limit and it stays there";
    frames(10);
    EXPECT_EQ(hinge.limits(), c.after_second);
    frames(80);
    EXPECT_NEAR(hinge.joint_angle(), 2 * c.uhol, 2);
}

INSTANTIATE_TEST_SUITE_P(Directions, StepwiseHinge,
                         ::testing::Values(StepCase{90, {-3600, 0}, {-3600, 90}, {-3600, 180}},
                                           StepCase{-90, {0, 3600}, {-90, 3600}, {-180, 3600}}));

// An interval of 3 s is 180 frames, so the speed is read at frames 178 and 182, then at 356 and
// 362, around the second reversal near 360.
TEST_F(Rotators, TipperReversesItsMotorAtTheFirstFrameAfterEachInterval) {
    build(json::array({floating(
        "preklapacka", {0, 20},
        {{{"type", "HingeJoint"}, {"use_motor", true}, {"motor", {{"speed", 40}, {"max_force", 500}}}},
         {{"type", "preklapacka_skript"}, {"interval", 3}}})}));
    auto& hinge = behaviour<engine::HingeJoint>("preklapacka");
    // Each call moves the world on, so the order of the checks below is part of the test.
    const auto speed_after = [&](int frame_count) {
        frames(frame_count);
        return hinge.motor().speed;
    };
    EXPECT_EQ(speed_after(178), 40);
    EXPECT_EQ(speed_after(4), -40);
    EXPECT_EQ(hinge.motor().max_force, 500) << "only the speed changes";
    EXPECT_TRUE(hinge.use_motor());
    EXPECT_EQ(speed_after(174), -40);
    EXPECT_EQ(speed_after(6), 40);
}

TEST_F(Rotators, PulleyPassesOnlyVerticalMovesAndKeepsTheCounterpartsDepth) {
    build(json::array(
        {{{"name", "lavy"}, {"position", {0, 5}}},
         {{"name", "pravy"}, {"position", {4, 3, 2}}},
         {{"name", "kladka"},
          {"position", {0, 5}},
          {"components", json::array({{{"type", "pseudokladka_skript"}, {"cast2", "@pravy"}}})}}}));
    frames(1);
    engine::Transform& own = scene().find("kladka")->transform();
    engine::Transform& other = scene().find("pravy")->transform();
    own.set_position(engine::Vec2{0, 3});
    frames(1);
    EXPECT_FLOAT_EQ(other.position().y, 5) << "down 2 here, up 2 there";
    // A purely sideways move: the counterpart must keep its own x of 4 as well as its height.
    own.set_position(engine::Vec2{6, 3});
    frames(1);
    EXPECT_FLOAT_EQ(other.position().x, 4);
    EXPECT_FLOAT_EQ(other.position().y, 5);
    EXPECT_FLOAT_EQ(other.position().z, 2);
    // Up 5 from 3 to 8, so the counterpart sinks by 5, from 5 to 0.
    own.set_position(engine::Vec2{6, 8});
    frames(1);
    EXPECT_FLOAT_EQ(other.position().y, 0);
}

TEST_F(Rotators, CubeIsDrivenOnlyBelowItsSpinLimitAndNeverAfterTheStopper) {
    build(
        json::array({floating("kocka", {0, 20}, {{{"type", "pohyb_kocky_skript"}}}), marker("zastavovac", 3),
                     floating("rychla", {0, 30}, {{{"type", "pohyb_kocky_skript"}}})}));
    frames(1);
    // This disc starts beyond the limit in the negative direction, so a check that ignored the
    // sign of the spin would show as a change from -150.
    body("rychla").set_angular_velocity(-150);
    frames(30);
    // One step of torque 1000 on this small disc adds far more than the limit's margin, so it ends
    // just above the limit, and is left there.
    const float spun = body("kocka").angular_velocity();
    EXPECT_GE(spun, 100);
    frames(30);
    EXPECT_FLOAT_EQ(body("kocka").angular_velocity(), spun) << "no torque above the limit";
    EXPECT_NEAR(body("rychla").angular_velocity(), -150, 0.01) << "the limit holds in both directions";

    // At 6 units/s the cube covers 6 units in the next 60 frames and so passes the band at x = 3.
    body("kocka").set_velocity({6, 0});
    frames(60);
    EXPECT_FALSE(behaviour<game::pohyb_kocky_skript>("kocka").enabled());
    // At rest the cube is below its spin limit again, where a working drive would add torque at
    // once.
    body("kocka").set_angular_velocity(0);
    frames(30);
    EXPECT_FLOAT_EQ(body("kocka").angular_velocity(), 0) << "stopped for good";
}

TEST_F(Rotators, StoneRollsTowardsTheLivingPlayerAndRestsWhileItIsDead) {
    build(json::array({flat_ground(), player({0, 1.1f}), stone({6, 0.6f}, {{"type", "kamen_skript"}})}));
    frames(60);
    EXPECT_LT(body("kamen").position().x, 5.5f) << "rolled left, towards the player";
    EXPECT_GT(body("kamen").angular_velocity(), 0) << "counter-clockwise";

    game::move_controller::mrtvy = true;
    // Spin and speed are both cleared, as the stone would otherwise roll on by its own momentum.
    body("kamen").set_angular_velocity(0);
    body("kamen").set_velocity({0, 0});
    const float x = body("kamen").position().x;
    frames(60);
    EXPECT_NEAR(body("kamen").position().x, x, 0.01f) << "no torque while the player is dead";
}

// The crate is dropped centred over the stone, so that the hit presses it down instead of rolling
// it away.
TEST_F(Rotators, StoneWithoutAPlayerStaysPutAndACrateMakesItPushHarder) {
    build(json::array({flat_ground(),
                       stone({0, 0.6f}, {{"type", "kamen_skript"}}),
                       {{"name", "bedna"},
                        {"position", {0, 3}},
                        {"components", json::array({{{"type", "RigidBody"}, {"mass", 1}},
                                                    {{"type", "BoxCollider"}, {"size", {1, 1}}}})}}}));
    frames(120);
    EXPECT_NEAR(body("kamen").position().x, 0, 0.05f) << "no player, no torque";
    EXPECT_EQ(behaviour<game::kamen_skript>("kamen").rychlost, 100) << "the crate fell on it";
}

TEST_F(Rotators, SecondStoneTurnsBackAtMarkersAndCoastsAfterTheStopMarker) {
    // The disc has a radius of 0.5, so the gaps of 2 units between the bands let it be clear of
    // one before it touches the next. At x about 3 it spans 2.5 to 3.5, between the bands ending
    // at 2.2 and starting at 3.8.
    build(json::array({floating("kamen", {0, 20}, {{{"type", "kamen2_skript"}, {"rychlost", 90}}}),
                       marker("otocnik", 2), marker("otocnik (1)", 4), marker("otocnik_stop", 6)}));
    frames(2);
    auto& drive = behaviour<game::kamen2_skript>("kamen");
    EXPECT_FLOAT_EQ(body("kamen").angular_velocity(), -90) << "clockwise at first";
    body("kamen").set_velocity({8, 0});  // carried past the markers
    frames(23);                          // x about 3: past the first
    EXPECT_FLOAT_EQ(drive.smer, 1);
    EXPECT_FLOAT_EQ(body("kamen").angular_velocity(), 90);
    frames(15);  // about 5: past the second
    EXPECT_FLOAT_EQ(drive.smer, -1);
    EXPECT_FLOAT_EQ(body("kamen").angular_velocity(), -90);
    frames(15);  // about 7: past the stop
    EXPECT_FALSE(drive.enabled());
    EXPECT_FLOAT_EQ(drive.smer, 1) << "the stop marker turns it back too";
    // A working drive would put the spin back to 90 in one direction or the other, so a value of
    // 30 that lasts shows that none is left.
    body("kamen").set_angular_velocity(30);
    frames(30);
    EXPECT_FLOAT_EQ(body("kamen").angular_velocity(), 30) << "coasting, no longer driven";
}

TEST_F(Rotators, SecondStoneIsNotDrivenWhileThePlayerIsDead) {
    build(json::array({floating("kamen", {0, 20}, {{{"type", "kamen2_skript"}}})}));
    game::move_controller::mrtvy = true;
    frames(30);
    EXPECT_FLOAT_EQ(body("kamen").angular_velocity(), 0);
}

struct LandingCase {
    const char* driver;
    float drop_from;
    bool shakes;
};

void PrintTo(const LandingCase& c, std::ostream* out) {
    *out << c.driver << " from " << c.drop_from << (c.shakes ? ", shakes" : ", still");
}

class StoneLanding : public Rotators, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(StoneLanding, ShakesTheCameraOnlyWhenItLandsHardInView) {
    const LandingCase& c = GetParam();
    build(json::array({flat_ground(), stone({2, c.drop_from}, {{"type", c.driver}})}));
    // The shake duration runs down again after the landing, so the peak over all 90 frames is kept
    // rather than the final value.
    float strongest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        frames(1);
        strongest = std::max(strongest, camera_work().shakeDuration);
    }
    EXPECT_EQ(strongest > 0, c.shakes);
}

INSTANTIATE_TEST_SUITE_P(Drops, StoneLanding,
                         ::testing::Values(LandingCase{"kamen_skript", 0.6f, false},
                                           LandingCase{"kamen_skript", 6, true},
                                           LandingCase{"kamen2_skript", 0.6f, false},
                                           LandingCase{"kamen2_skript", 6, true}));

}  // namespace
