// The push switches, driven by pressing their buttons in and letting them out, step by step.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/slider_joint.hpp"
#include "game/mechanisms/mechanism_world.hpp"
#include "game/mechanisms/vypinac_skript01.hpp"
#include "game/mechanisms/vypinac_skript02.hpp"
#include "game/mechanisms/vypinac_skript03.hpp"
#include "game/mechanisms/vypinac_skript04.hpp"
#include "game/mechanisms/vypinac_skript05.hpp"
#include "game/sound/PlaySound.hpp"

using nlohmann::json;
using testing::HasSubstr;

namespace {

// Gravity is off, so a target moves only when a switch acts on it. Extra components come by value
// because they are moved into the list.
json body(const std::string& name, engine::Vec2 at, json more = json::array()) {
    json components = json::array({{{"type", "RigidBody"}, {"gravity_scale", 0}}, {{"type", "BoxCollider"}}});
    for (json& c : more) components.push_back(std::move(c));
    return {{"name", name}, {"layer", "mechanizmy"}, {"position", {at.x, at.y}}, {"components", components}};
}
// The motor runs at speed 0 from the start, so any other speed read later was set by the switch.
json hinge_target() {
    return body("mlyn", {5, 5},
                json::array({{{"type", "HingeJoint"}, {"use_motor", true}, {"motor", {{"speed", 0}}}}}));
}
json slider_target() {
    return body("posuvac", {5, 5},
                json::array({{{"type", "SliderJoint"}, {"use_motor", true}, {"motor", {{"speed", 0}}}}}));
}

class Switches : public test_support::MechanismWorld {
  protected:
    // The path is fixed, so the button under test has to be named v.
    bool clicked(const char* channel) {
        return scene().find_path("v/gramec_spinac")->get_component<game::PlaySound>()->is_playing(channel);
    }
};

TEST_F(Switches, PushSwitchPressedAtLoadWaitsHalfASecondThenPushesWithoutAClick) {
    build(
        {button("v", {{"type", "vypinac_skript01"}, {"target", "@kamen#RigidBody"}}), body("kamen", {5, 5})});
    // Pressed before the first frame, so the switch has no earlier state of the button to compare
    // with.
    press("v");
    auto& target = component<engine::RigidBody>("kamen");
    // 0.45 s is 27 frames, just short of the 0.5 s of quiet; the next 12 frames pass it.
    seconds(0.45);
    EXPECT_EQ(target.velocity().y, 0) << "quiet for the first 0.5 s";
    seconds(0.2);
    EXPECT_GT(target.velocity().y, 1) << "pushed up once the quiet time is over";
    EXPECT_FALSE(clicked("spinac_on")) << "the press came before anything was recorded";
}

TEST_F(Switches, DelayedHingeSwitchPressedAndReleasedWithinItsDelayOnlyActsOnTheRelease) {
    build({button("v", {{"type", "vypinac_skript02"},
                        {"target", "@mlyn#RigidBody"},
                        {"motor_speed", 90},
                        {"return_speed", -30},
                        {"oneskorenie", 1}}),
           hinge_target()});
    // Outlasts the quiet first half second, so the press below is acted on from the start.
    seconds(0.6);
    auto& hinge = component<engine::HingeJoint>("mlyn");
    press("v");
    seconds(0.3);
    // Already true here, although the press's speed change is still waiting out its 1 s delay.
    EXPECT_TRUE(component<game::vypinac_skript02>("v").released);
    // A high speed brings the button out quickly, well before the press's change is due about 0.7
    // s from now.
    release("v", 20);
    // 80 frames are about 1.33 s, enough for the button to come out and the release's own 1 s
    // delay to pass. The speed is checked in every frame because a wrong 90 might show only
    // briefly.
    for (int frame = 0; frame < 80; ++frame) {
        frames(1);
        ASSERT_NE(hinge.motor().speed, 90) << "the press's change was replaced, frame " << frame;
    }
    EXPECT_EQ(hinge.motor().speed, -30) << "the release's change, a second after it";
    EXPECT_EQ(hinge.motor().max_force, 10000) << "only the speed changes";
}

struct DeepPress {
    float depth;
    bool fires;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter of a failing case,
// so it has to stay in the namespace of DeepPress.
void PrintTo(const DeepPress& c, std::ostream* out) {
    *out << c.depth << (c.fires ? " m deep, fires" : " m deep, holds");
}

class OneShotSwitch : public Switches, public testing::WithParamInterface<DeepPress> {};

TEST_P(OneShotSwitch, ReleasesItsFrozenTargetOnceAfterTheDelayOnlyWhenPressedDeep) {
    build({button("v", {{"type", "vypinac_skript03"}, {"target", "@kamen#RigidBody"}, {"oneskorenie", 0.5}}),
           body("kamen", {5, 5})});
    // The switch freezes its target in the first frame; until then the body is free.
    frames(1);
    auto& target = component<engine::RigidBody>("kamen");
    auto& own = component<game::vypinac_skript03>("v");
    EXPECT_EQ(target.constraints(), engine::kFreezeAll);
    press("v", GetParam().depth);
    // 0.3 s lies inside the 0.5 s delay, and the 0.5 s that follows brings the total to 0.8 s,
    // past it.
    seconds(0.3);
    EXPECT_EQ(target.constraints(), engine::kFreezeAll) << "still waiting for the delay";
    seconds(0.5);
    EXPECT_EQ(own.released, GetParam().fires);
    EXPECT_EQ(target.constraints(), GetParam().fires ? engine::kConstraintsNone : engine::kFreezeAll);
    EXPECT_EQ(bool(own.target), !GetParam().fires) << "a fired switch forgets its target";
    EXPECT_EQ(component<engine::SliderJoint>("v").use_motor(), !GetParam().fires) << "the button stays in";
}

// The button's limit stops it at the given depth, so 0.1 never gets to the depth that fires and
// 0.3 goes beyond it.
INSTANTIATE_TEST_SUITE_P(Depths, OneShotSwitch,
                         testing::Values(DeepPress{0.1f, false}, DeepPress{0.3f, true}));

TEST_F(Switches, OneShotSwitchDestroyedWithinItsDelayNeverReleases) {
    build({button("v", {{"type", "vypinac_skript03"}, {"target", "@kamen#RigidBody"}, {"oneskorenie", 0.5}}),
           body("kamen", {5, 5})});
    frames(1);
    press("v");
    // Destroyed with 0.3 s of the delay left. The second that follows would let a leftover task
    // fire and free the stone.
    seconds(0.2);
    scene().destroy(*scene().find("v"));
    seconds(1);
    EXPECT_EQ(component<engine::RigidBody>("kamen").constraints(), engine::kFreezeAll);
}

TEST_F(Switches, TimedSliderSwitchReversesAfterItsTimeAndSpringsOut) {
    build({button("v", {{"type", "vypinac_skript04"}, {"target", "@posuvac#RigidBody"}, {"motor_speed", 2}}),
           slider_target()});
    frames(2);
    auto& target = component<engine::SliderJoint>("posuvac");
    press("v");
    frames(6);
    EXPECT_EQ(target.motor().speed, 2);
    EXPECT_FALSE(component<engine::SliderJoint>("v").use_motor()) << "the button stays in";
    release("v", 20);  // its motor, for when the switch turns it back on
    // With the 6 frames above this makes 288 frames or 4.8 s since the press, and the next 0.3 s
    // brings it to 5.1 s, so the reversal must fall between the two readings.
    seconds(4.7);
    EXPECT_EQ(target.motor().speed, 2) << "still running before 5 s";
    seconds(0.3);
    EXPECT_EQ(target.motor().speed, -2) << "reversed once 5 s have passed";
    EXPECT_TRUE(component<engine::SliderJoint>("v").use_motor()) << "the button springs out";
    // Back at -1 the timer is no longer counting.
    EXPECT_EQ(component<game::vypinac_skript04>("v").cas, -1);
}

TEST_F(Switches, MoverSwitchReleasedPartWayWaitsThenReturnsAtTheSameSpeed) {
    // The marks are 4 apart and the move takes 4 s, so the door travels at 1 unit per second, and
    // in the sums below heights can stand for seconds.
    build({button("v", {{"type", "vypinac_skript05"},
                        {"target", "@dvere"},
                        {"poloha1", "@dole"},
                        {"poloha2", "@hore"},
                        {"trvanie", 4}}),
           {{"name", "dole"}, {"position", {10, 0}}},
           {{"name", "hore"}, {"position", {10, 4}}},
           {{"name", "dvere"}, {"position", {10, 0}}}});
    frames(1);
    const auto height = [this] { return scene().find("dvere")->transform().position().y; };
    press("v");
    frames(3);  // the button reaches below 0
    seconds(1);
    EXPECT_NEAR(height(), 1, 0.1) << "a quarter of the way in a quarter of its 4 s";
    release("v", 20);
    // A value above 0 means the switch has seen its button come out, so the waits below count from
    // that frame. The door keeps rising until then, which is why its height is read afterwards and
    // not taken as 1.
    const auto& mover = component<game::vypinac_skript05>("v");
    while (mover.translation_zaloha <= 0) frames(1);
    const float reached = height();
    seconds(0.45);
    EXPECT_NEAR(height(), reached, 0.05f) << "stands for 0.5 s";
    // The 0.05 s left of the pause plus half the way back: from a height of 1.2 that is 0.65 s,
    // and the door should then stand at 0.6.
    seconds(0.05 + reached / 2);
    EXPECT_NEAR(height(), reached / 2, 0.05) << "half way back, at the same speed";
    // The other half of the way, with 0.1 s to spare for rounding to whole frames.
    seconds(reached / 2 + 0.1);
    EXPECT_NEAR(height(), 0, 1e-3);
}

TEST_F(Switches, CheckNamesCoincidingMarksAndMissingPartsWhileTheSwitchStillWorks) {
    json marks_together = button(
        "v",
        {{"type", "vypinac_skript05"}, {"target", "@dvere"}, {"poloha1", "@dole"}, {"poloha2", "@dole"}});
    json objects = {marks_together, {{"name", "dole"}, {"position", {10, 0}}}, {{"name", "dvere"}}};
    // ElementsAre with one matcher also demands that nothing else is reported.
    EXPECT_THAT(unmet(objects),
                testing::ElementsAre(HasSubstr("vypinac_skript05 needs poloha1 and poloha2 at")));

    // Built from a plain body and not the button template, so it has no gramec_spinac child, and
    // its target has no hinge. Both gaps must be reported, in any order.
    json no_clicks = body("v2", {0, 0},
                          json::array({{{"type", "SliderJoint"}, {"angle", 90}},
                                       {{"type", "vypinac_skript02"}, {"target", "@kamen#RigidBody"}}}));
    EXPECT_THAT(unmet({no_clicks, body("kamen", {5, 5})}),
                testing::UnorderedElementsAre(HasSubstr("vypinac_skript02 needs a HingeJoint on \"kamen\""),
                                              HasSubstr("needs the object \"v2/gramec_spinac\"")));

    // At run time the marks that coincide make the move take no time.
    build(objects);
    frames(1);
    // Moves the door off the mark at x = 10, so that finding it there again proves the switch
    // moved it.
    scene().find("dvere")->transform().set_position(engine::Vec3{3, 3, 0});
    press("v");
    frames(5);
    EXPECT_NEAR(scene().find("dvere")->transform().position().x, 10, 1e-4);
}

}  // namespace
