// The six levers, knocked over by driving their own hinge motors, step by step.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/scene.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/slider_joint.hpp"
#include "game/mechanisms/lever.hpp"
#include "game/mechanisms/mechanism_world.hpp"
#include "game/mechanisms/vypinac_paka_skript06.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/sound/PlaySound.hpp"
#include "support/engine_fixture.hpp"

using nlohmann::json;

namespace {

// The default of 180 degrees starts the lever on the plus side; tests that need a minus start pass
// 190 or 200. The given class is added to what the template brings.
json lever(json lever_class, float rotation = 180) {
    return {{"template", "paka"},
            {"name", "paka"},
            {"position", {0, 0}},
            {"rotation", rotation},
            {"components", json::array({std::move(lever_class)})}};
}

// A free body the lever moves by tweens, far from the lever.
json box(const std::string& name, engine::Vec2 at) {
    return {{"name", name},
            {"position", {at.x, at.y}},
            {"components",
             json::array({{{"type", "RigidBody"}, {"body_type", "kinematic"}}, {{"type", "BoxCollider"}}})}};
}

// A motor-driven target for a lever. Gravity is off, so only the joint's motor moves it, and the
// joint type is a parameter because hinges and sliders take the same motor fields.
json turning(const std::string& name, engine::Vec2 at, float speed, const std::string& joint = "HingeJoint") {
    return {
        {"name", name},
        {"position", {at.x, at.y}},
        {"components", json::array({{{"type", "RigidBody"}, {"gravity_scale", 0}},
                                    {{"type", "BoxCollider"}},
                                    {{"type", joint}, {"use_motor", true}, {"motor", {{"speed", speed}}}}})}};
}

class Levers : public test_support::MechanismWorld {
  protected:
    // The scene with a bare camera work object for the shakes.
    void build(json objects) {
        // The parameter is a copy, so the caller's array stays as it was. shake() looks this
        // object up by name and depends on it being in the scene.
        objects.push_back({{"name", "kamera"}, {"components", json::array({{{"type", "Awesome2DCamera"}}})}});
        MechanismWorld::build(objects);
    }
    // The scene holds one of the vypinac_paka_skript classes; asking for the base class lets one
    // helper serve them all.
    game::lever& own() { return component<game::lever>("paka"); }
    // Knocks the lever over to `side` by its own motor, then leaves it to drive itself.
    void knock(float side) {
        auto& hinge = component<engine::HingeJoint>("paka");
        // This is the same motor a lever sets for itself on that side (-500 for plus, 500 for
        // minus), so once it is over it keeps being held there.
        hinge.set_motor({-500 * side, 300});
        // Stops in the very frame in which the lever notices its new side, so the waits that tests
        // add afterwards count from the flip. One second (60 frames) is the limit, and a lever
        // already on that side runs no frame.
        for (int frame = 0; frame < 60 && own().smer_paky != side; ++frame) frames(1);
        // A failing ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(own().smer_paky, side) << "the lever did not go over";
    }
    bool playing(const char* channel) {
        return component<game::PlaySound>("paka/gramec_spinac").is_playing(channel);
    }
    // Tests tell two kinds of shake apart by this value: above 900 is the long one that runs until
    // something replaces or ends it, at most 0.25 is the short thump.
    float shake() { return component<game::Awesome2DCamera>("kamera").shakeDuration; }
    float x_of(const std::string& name) { return scene().find(name)->transform().local_position().x; }
    float y_of(const std::string& name) { return scene().find(name)->transform().position().y; }
};

// Angles above 180 wrap to negative ones: 180.5 becomes -179.5 and 359.9 becomes -0.1, both minus.
// The borders 0 and 180 count as plus.
TEST_F(Levers, SideIsTheSignOfTheAngleMappedIntoAHalfTurnEitherWay) {
    struct Case {
        float degrees, side;
    };
    for (Case c : {Case{0, 1}, Case{10, 1}, Case{180, 1}, Case{180.5f, -1}, Case{350, -1}, Case{359.9f, -1}})
        EXPECT_EQ(game::lever::side_of(c.degrees), c.side) << c.degrees;
}

TEST_F(Levers, FirstStepOnlyRecordsTheSideAndSetsTheOwnMotor) {
    // 0 degrees is the plus side and 200 wraps to -160, the minus side, so the start is tried both
    // ways.
    for (float rotation : {0.0f, 200.0f}) {
        build({lever({{"type", "vypinac_paka_skript03"}, {"target", "@vozik#SliderJoint"}}, rotation),
               turning("vozik", {20, 0}, 2, "SliderJoint")});
        frames(2);  // the first physics step
        const float side = rotation == 0 ? 1 : -1;
        EXPECT_EQ(own().smer_paky_zaloha, side) << rotation;
        EXPECT_EQ(component<engine::HingeJoint>("paka").motor(), (engine::JointMotor{-500 * side, 300}));
        // The slider was built with its motor on. A lever that took its starting side for a flip
        // could have switched it off and clicked.
        EXPECT_TRUE(component<engine::SliderJoint>("vozik").use_motor()) << "no task at the start";
        EXPECT_FALSE(playing("spinac_on") || playing("spinac_off"));
    }
}

TEST_F(Levers, SliderSwitchActsFromTheFirstFlipOfALeverStartingOnTheMinusSide) {
    // Starting at 200 degrees makes the knock to plus a real flip. Plus turns the slider's motor
    // off and minus turns it on again.
    build({lever({{"type", "vypinac_paka_skript03"}, {"target", "@vozik#SliderJoint"}}, 200),
           turning("vozik", {20, 0}, 2, "SliderJoint")});
    frames(2);
    knock(1);
    EXPECT_FALSE(component<engine::SliderJoint>("vozik").use_motor());
    EXPECT_TRUE(playing("spinac_on"));
    knock(-1);
    EXPECT_TRUE(component<engine::SliderJoint>("vozik").use_motor());
    EXPECT_TRUE(playing("spinac_off"));
}

TEST_F(Levers, LongPushLeftAloneReturnsThrowsTheLeverBackAndThumps) {
    // 190 degrees wraps to -170, so the lever starts on the minus side and the first knock to plus
    // begins the push.
    build({lever({{"type", "vypinac_paka_skript01"}, {"target", "@vozik"}}, 190), box("vozik", {300, 0})});
    frames(2);
    knock(1);
    EXPECT_TRUE(playing("rolling"));
    EXPECT_GT(shake(), 900) << "a light shake until it is replaced";
    // 5.2 s less one frame is 311 frames, which stops just before the lever throws itself back,
    // with the target still far out.
    seconds(5.2 - 1.0 / 60);
    EXPECT_NEAR(x_of("vozik"), 357.5f, 0.5f);
    int frame = 0;
    // Counts the frames until the lever leaves the plus side by itself; fewer than 12 means within
    // 0.2 s. The cap of 30 ends the loop if it never does.
    for (; own().smer_paky > 0 && frame < 30; ++frame) frames(1);
    EXPECT_LT(frame, 12) << "the lever threw itself back at once";
    EXPECT_TRUE(playing("rolling"));
    // 0.28 s rounds to 17 frames and the 0.04 s below to 2 more, so the checks stand at about
    // 0.283 s and 0.317 s, on either side of the 0.3 s mark.
    seconds(0.28);
    EXPECT_TRUE(playing("rolling")) << "until 0.3 s after the throw";
    seconds(0.04);
    EXPECT_NEAR(x_of("vozik"), 300, 0.01f) << "back about 0.2 s later";
    EXPECT_FALSE(playing("rolling"));
    EXPECT_TRUE(playing("buch"));
    EXPECT_LE(shake(), 0.25f) << "the strong shake replaced the long one";
    seconds(0.5);
    // The throw uses another force than the usual 300, so the motor has to be set back once it is
    // over.
    EXPECT_EQ(component<engine::HingeJoint>("paka").motor().max_force, 300) << "its hold back to normal";
}

TEST_F(Levers, LongPushHeldDownStillEndsItsRumbleOnceTheTargetIsBack) {
    build({lever({{"type", "vypinac_paka_skript01"}, {"target", "@vozik"}}, 190), box("vozik", {300, 0})});
    frames(2);
    knock(1);
    // A frozen body cannot be thrown back, so no flip comes to end the rumble. It has to end
    // because the target has returned.
    component<engine::RigidBody>("paka").set_constraints(engine::kFreezeAll);
    seconds(5.6);
    EXPECT_EQ(own().smer_paky, 1);
    EXPECT_FALSE(playing("rolling"));
    EXPECT_LE(shake(), 0.25f);
}

TEST_F(Levers, LongPushRestartedWithinItsThumpDelayIsSafe) {
    build({lever({{"type", "vypinac_paka_skript01"}, {"target", "@vozik"}}, 190), box("vozik", {300, 0})});
    frames(2);
    knock(1);
    // The flip back leaves delayed work pending, and the lever is destroyed before that is due.
    // The half second that follows outlasts the 0.3 s delay, so anything still holding the lever
    // would run on a dead object.
    knock(-1);
    scene().destroy(*scene().find("paka"));
    seconds(0.5);
    EXPECT_EQ(scene().find("paka"), nullptr);
}

TEST_F(Levers, LiftTurnedBackHalfwayDescendsFromWhereItIsAndThumpsOnce) {
    // The lift stands at y = 1 and its upper end is 1 + 6 = 7. The lever starts on the plus side,
    // so it must go to minus once before a flip to plus can raise the lift.
    build({lever({{"type", "vypinac_paka_skript04"}, {"target", "@vytah"}, {"target_deltay", 6}}),
           box("vytah", {20, 1})});
    frames(2);
    knock(-1);  // the lift goes down to where it stands
    seconds(0.1);
    knock(1);
    seconds(1);
    const float halfway = y_of("vytah");
    // After one second the lift must be well under way but short of 7, or the turn back would not
    // happen in mid-move.
    EXPECT_GT(halfway, 2);
    EXPECT_LT(halfway, 6);
    knock(-1);
    seconds(0.3);
    EXPECT_LT(y_of("vytah"), halfway) << "descends from where it is";
    EXPECT_GT(shake(), 900);
    EXPECT_FALSE(playing("buch"));
    // With the 0.3 s above this makes 2.1 s since the turn, enough for the descent to finish back
    // at 1.
    seconds(1.8);
    EXPECT_NEAR(y_of("vytah"), 1, 0.01f);
    EXPECT_EQ(shake(), 0) << "the shake ends on arrival";
    EXPECT_TRUE(playing("buch"));
    EXPECT_FALSE(playing("rolling"));
}

TEST_F(Levers, LiftShakeEndsWithNoTravelAndWithAGoneTarget) {
    // Zero gives a move without distance, and -6 puts the far end below the start, at 1 - 6 = -5.
    for (float travel : {0.0f, -6.0f}) {
        build({lever({{"type", "vypinac_paka_skript04"}, {"target", "@vytah"}, {"target_deltay", travel}}),
               box("vytah", {20, 1})});
        frames(2);
        knock(-1);
        // 0.05 s is only 3 frames, so a lift without travel must end its shake almost at once,
        // while the other gets 2.05 s for its move.
        seconds(travel == 0 ? 0.05 : 2.05);
        EXPECT_EQ(shake(), 0) << travel;
        knock(1);
        seconds(0.5);
        if (travel < 0) {
            EXPECT_LT(y_of("vytah"), 0.5f) << "a negative lift goes down";
        }
        // For the travel of -6 the target goes half a second into its move, so the shake cannot
        // wait for an arrival that will not come.
        scene().destroy(*scene().find("vytah"));
        frames(3);
        EXPECT_EQ(shake(), 0) << "the move ended with its target, " << travel;
        EXPECT_FALSE(playing("rolling"));
    }
}

TEST_F(Levers, LiftLeverDestroyedMidMoveEndsItsShake) {
    build({lever({{"type", "vypinac_paka_skript04"}, {"target", "@vytah"}, {"target_deltay", 6}}),
           box("vytah", {20, 1})});
    frames(2);
    knock(-1);
    seconds(0.5);
    EXPECT_GT(shake(), 900);
    // The long shake is still running half a second after the flip. Nobody else would end it, so
    // it has to go with its lever.
    scene().destroy(*scene().find("paka"));
    frames(2);
    EXPECT_EQ(shake(), 0);
}

TEST_F(Levers, SliderDirectionFlippedTwiceQuicklyChangesOnceTheLastWay) {
    build({lever({{"type", "vypinac_paka_skript05"}, {"target", "@vozik"}}),
           turning("vozik", {20, 0}, -2, "SliderJoint")});
    frames(2);
    auto& slider = component<engine::SliderJoint>("vozik");
    // Two flips in a row leave the first change still waiting, and the second must replace it
    // instead of adding another.
    knock(-1);
    knock(1);
    // 0.3 s is 18 frames and the next 0.1 s adds 6. The delay of 0.35 s is 21 frames, so the two
    // readings fall on either side of it.
    seconds(0.3);
    EXPECT_EQ(slider.motor().speed, -2) << "nothing before 0.35 s after the second flip";
    seconds(0.1);
    EXPECT_EQ(slider.motor().speed, 2);
}

TEST_F(Levers, AlternatingReverserRunsHalfBackThenFullForthAndAStandingJointStays) {
    build({lever({{"type", "vypinac_paka_skript06"},
                  {"target1", "@mlyn#HingeJoint"},
                  {"rev1", "@r1#HingeJoint"},
                  {"rev2", "@r2#HingeJoint"},
                  {"rev3", "@r3#HingeJoint"},
                  {"rev4", "@r4#HingeJoint"}}),
           turning("mlyn", {20, 0}, 30), turning("r1", {25, 0}, 100), turning("r2", {30, 0}, -80),
           turning("r3", {35, 0}, 0), turning("r4", {40, 0}, 100)});
    frames(2);
    const auto speed = [this](const char* name) { return component<engine::HingeJoint>(name).motor().speed; };
    struct After {
        float mlyn, r1, r2, r3;
    };
    float side = -1;
    // The reversible joints go to minus half their speed and then back to the full one: 100, -50,
    // 100, -50 for r1 and -80, 40, -80, 40 for r2. The mill just changes sign, and 0 stays 0.
    for (After want : {After{-30, -50, 40, 0}, After{30, 100, -80, 0}, After{-30, -50, 40, 0}}) {
        knock(side);
        side = -side;
        // Read right after the knock, with no wait, so the speeds must change in the same frame as
        // the side.
        EXPECT_EQ(speed("mlyn"), want.mlyn);
        EXPECT_EQ(speed("r1"), want.r1);
        EXPECT_EQ(speed("r2"), want.r2);
        EXPECT_EQ(speed("r3"), want.r3);
    }
}

TEST_F(Levers, UnsetReversibleJointIsSkippedAndNamedByTheCheck) {
    const json objects = json::array({lever({{"type", "vypinac_paka_skript06"}, {"rev1", "@r1#HingeJoint"}}),
                                      turning("r1", {25, 0}, 100)});
    const auto lines = unmet(objects);
    // Has to be an ASSERT because the next line reads the first element.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "paka: vypinac_paka_skript06 needs its setting \"rev2\" set");
    build(objects);
    frames(2);
    knock(-1);
    // The joint that is set still gets its half speed back, 100 to -50, although others are unset.
    EXPECT_EQ(component<engine::HingeJoint>("r1").motor().speed, -50);
}

}  // namespace
