/*
 * Tries out the joint types by fitting one to a body, letting the simulation run and checking
 * where the body ends up. Most scenarios are JointCase values: a factory function returns a name
 * and a build function, the parameterised test makes the same bar for each, calls build, runs
 * three seconds and then calls the check that build returned. The last test stands apart because
 * it destroys the connected body halfway.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/fixed_joint.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/slider_joint.hpp"
#include "engine/physics/spring_joint.hpp"
#include "engine/physics/target_joint.hpp"
#include "physics_test.hpp"

using namespace engine;
using physics_test::PhysicsTest;

// A scenario in two stages: build runs before the simulation and sets up the joint, and the
// function it returns runs afterwards with access to what was set up.
struct JointCase {
    const char* name;
    // Builds the joint on `arm` (a 2 x 0.2 dynamic bar at (0, 5)); returns the check after 3 s.
    std::function<std::function<void()>(SceneObject& arm)> build;
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const JointCase& c, std::ostream* out) {
    *out << c.name;
}

class JointBehaviour : public PhysicsTest, public ::testing::WithParamInterface<JointCase> {};

// The order matters: the bar gets its body and shape first, then build adds the joint, and the
// check runs while the scene that owns both still exists. 150 steps of 0.02 s make the three
// seconds.
TEST_P(JointBehaviour, AfterThreeSeconds) {
    SceneObject& arm = object_at("arm", {0, 5});
    body(arm);
    arm.add_component<BoxCollider>().set_size({2, 0.2f});
    auto check = GetParam().build(arm);
    steps(150);
    check();
}

static JointCase hinge_motor_stops_at_limit() {
    return {"hinge_motor_stops_at_limit", [](SceneObject& arm) {
                auto& hinge = arm.add_component<HingeJoint>();
                // The left end of the bar, 1 unit from its centre, which lies at (-1, 5) in the
                // world.
                hinge.set_anchor({-1, 0});
                hinge.set_motor({90, 1000});
                hinge.set_use_motor(true);
                // At 90 degrees per second the motor reaches 60 after about 0.7 s and spends the
                // rest of the run pressing against the upper limit. The check therefore expects
                // the angle to hold and the speed to be zero with the motor still on.
                hinge.set_limits({-10, 60});
                hinge.set_use_limits(true);
                // arm and hinge are themselves references, so capturing them by reference binds to
                // the objects in the scene and not to locals of this function. The check stays
                // usable after build has returned.
                return std::function<void()>([&arm, &hinge] {
                    EXPECT_NEAR(hinge.joint_angle(), 60, 1.0f);
                    EXPECT_NEAR(arm.transform().rotation(), 60, 1.0f);
                    EXPECT_NEAR(hinge.joint_speed(), 0, 1.0f);
                    // The pivot stays where it was.
                    EXPECT_NEAR(distance(arm.transform().transform_point({-1, 0}), {-1, 5}), 0, 0.01f);
                });
            }};
}

static JointCase hinge_motor_turns_at_its_speed() {
    return {"hinge_motor_turns_at_its_speed", [](SceneObject& arm) {
                auto& hinge = arm.add_component<HingeJoint>();
                hinge.set_motor({-45, 10000});
                hinge.set_use_motor(true);
                return std::function<void()>([&hinge] {
                    EXPECT_NEAR(hinge.joint_speed(), -45, 0.5f);
                    // Without limits the angle is not wrapped or stopped: three seconds at -45
                    // degrees per second give -135. The tolerance of 3 degrees covers the time the
                    // motor needs to get up to speed.
                    EXPECT_NEAR(hinge.joint_angle(), -45 * 3, 3.0f);
                    // Read, change the speed, write back: torque and on/off stay.
                    JointMotor m = hinge.motor();
                    // set_motor takes the whole struct, so changing one value means starting from
                    // a copy of the current one. No step follows, so the new speed is only read
                    // back, not simulated.
                    m.speed = 30;
                    hinge.set_motor(m);
                    EXPECT_EQ(hinge.motor().max_force, 10000);
                    EXPECT_TRUE(hinge.use_motor());
                });
            }};
}

static JointCase slider_motor_pushes_to_limit() {
    return {"slider_motor_pushes_to_limit", [](SceneObject& arm) {
                auto& slider = arm.add_component<SliderJoint>();
                slider.set_angle(90);  // along world up
                slider.set_motor({2, 500});
                slider.set_use_motor(true);
                // At 2 units/s the bar covers the 1.5 units in about 0.75 s and is then held at
                // the limit, at a height of 5 + 1.5 = 6.5. The near-zero x and rotation in the
                // check show that the slider leaves no freedom besides its axis.
                slider.set_limits({-1, 1.5f});
                slider.set_use_limits(true);
                return std::function<void()>([&arm, &slider] {
                    EXPECT_NEAR(slider.joint_translation(), 1.5f, 0.02f);
                    EXPECT_NEAR(arm.transform().position2().y, 6.5f, 0.02f);
                    EXPECT_NEAR(arm.transform().position2().x, 0, 1e-3f);
                    EXPECT_NEAR(arm.transform().rotation(), 0, 0.1f);
                });
            }};
}

static JointCase target_joint_pulls() {
    return {"target_joint_pulls", [](SceneObject& arm) {
                auto& target = arm.add_component<TargetJoint>();
                // The target lies 4 across and 3 up from the bar's start, 5 units away, so ending
                // within 0.1 of it needs a real pull that also carries the bar's weight.
                target.set_target({4, 8});
                target.set_max_force(500);
                return std::function<void()>([&arm] {
                    EXPECT_LT(distance(arm.transform().position2(), {4, 8}), 0.1f);
                });
            }};
}

static JointCase spring_holds_distance() {
    return {"spring_holds_distance", [](SceneObject& arm) {
                // The hook has no body, so the joint is not tied to it. The same point is given to
                // the spring again as its connected anchor.
                SceneObject& hook = arm.scene().create_object("hook");
                hook.transform().set_position(Vec2{0, 8});
                auto& spring = arm.add_component<SpringJoint>();
                // The bar starts exactly 3 below the anchor, at the spring's rest length, so the
                // stretch found later comes from its weight.
                spring.set_distance(3);
                spring.set_frequency(4);
                spring.set_damping_ratio(0.7f);
                spring.set_connected_anchor({0, 8});  // a world point: no connected body
                return std::function<void()>([&arm, &spring] {
                    // Hanging under gravity it sags a little below its rest length, but holds.
                    float d = distance(arm.transform().position2(), {0, 8});
                    EXPECT_GT(d, 3.0f);
                    EXPECT_LT(d, 3.1f);
                    EXPECT_NEAR(spring.current_distance(), d, 1e-3f);
                });
            }};
}

static JointCase fixed_joint_holds_pose_on_another_body() {
    return {"fixed_joint_holds_pose_on_another_body", [](SceneObject& arm) {
                SceneObject& base = arm.scene().create_object("base");
                base.transform().set_position(Vec2{0, 4});
                auto& base_body = base.add_component<RigidBody>();
                base.add_component<BoxCollider>();
                // Frozen in place, the base cannot fall, so any drop or tilt of the bar would have
                // to come from the joint giving way.
                base_body.set_constraints(kFreezeAll);
                arm.add_component<FixedJoint>().set_connected_body(&base_body);
                return std::function<void()>([&arm] {
                    EXPECT_NEAR(arm.transform().position2().y, 5, 0.02f);
                    EXPECT_NEAR(arm.transform().rotation(), 0, 0.5f);
                });
            }};
}

// The last argument names each test after its case. GoogleTest accepts only letters, digits and
// underscores there, so case names must keep to those and be unique.
INSTANTIATE_TEST_SUITE_P(Physics, JointBehaviour,
                         ::testing::Values(hinge_motor_stops_at_limit(), hinge_motor_turns_at_its_speed(),
                                           slider_motor_pushes_to_limit(), target_joint_pulls(),
                                           spring_holds_distance(), fixed_joint_holds_pose_on_another_body()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, JointToADestroyedBodyFallsBackToTheWorld) {
    SceneObject& load = object_at("load", {0, 2});
    body(load);
    load.add_component<BoxCollider>();
    SceneObject& hook = object_at("hook", {0, 3});
    RigidBody& hook_body = body(hook);
    hook.add_component<CircleCollider>().set_radius(0.1f);
    hook_body.set_gravity_scale(0);
    auto& hinge = load.add_component<HingeJoint>();
    hinge.set_connected_body(&hook_body);
    // One unit above the load's centre, which is where the hook's centre is.
    hinge.set_anchor({0, 1});
    // Nothing holds the hook up, so the pair sinks slowly under the load's weight. Five steps are
    // 0.1 s, enough to build the joint while the drop stays at a few hundredths of a unit.
    steps(5);
    ASSERT_TRUE(hinge.built());
    scene().destroy(hook);
    // The hook is removed at the end of the first of these frames. Over the remaining second a
    // load that had lost its joint would fall almost 5 units, far outside the tolerance below.
    steps(50);
    EXPECT_TRUE(hinge.built());
    EXPECT_NEAR(load.transform().position2().y, 2, 0.05f);  // still hangs from where the hook was
}
