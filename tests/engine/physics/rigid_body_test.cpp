/*
 * Checks how a RigidBody moves and how it works together with the Transform of its object. In one
 * direction the simulation writes the pose; in the other, a pose set by hand is taken over at the
 * next step, as a jump or, for a marked kinematic body, as a movement with a speed. Further tests
 * cover frozen axes, kinematic moves, switching a body's type while running, mass, and colliders
 * that are scaled or sit on a child object. Time passes in steps of 0.02 s, which many of the
 * expected numbers build on.
 */
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint.hpp"
#include "physics_test.hpp"

using namespace engine;
using physics_test::PhysicsTest;

TEST_F(PhysicsTest, TransformFollowsTheBodyAndHandMovesTeleport) {
    CircleCollider& c = ball("ball", {0, 10});
    RigidBody& rb = *c.get_component<RigidBody>();
    steps(50);  // one second of free fall
    // Free fall for one second covers 0.5 * 9.81 = 4.9 units. The tolerance leaves room for motion
    // being added up in 50 steps instead of continuously.
    EXPECT_NEAR(c.transform().position2().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 0.05f);

    c.transform().set_position(Vec2{3, 20});
    steps(1);
    EXPECT_NEAR(rb.position().x, 3, 1e-4f);
    // The jump keeps the speed: at about -10 units/s the ball drops a further 0.2 in this step and
    // ends near 19.8.
    EXPECT_NEAR(rb.position().y, 20 + rb.velocity().y * 0.02f, 0.05f);  // carried on from the new place
    EXPECT_NEAR(c.transform().position2().x, 3, 1e-4f);
}

TEST_F(PhysicsTest, ChildColliderBelongsToTheNearestBodyAbove) {
    SceneObject& parent = object_at("cart", {0, 5});
    RigidBody& rb = body(parent);
    SceneObject& wheel = scene().create_object("wheel", &parent);
    wheel.transform().set_local_position(Vec2{1, 0});
    auto& c = wheel.add_component<CircleCollider>();
    // Known as soon as the collider is added, without a step. The wheel has no body of its own, so
    // the search goes up to its parent.
    EXPECT_EQ(c.attached_rigid_body(), &rb);
    auto& ground = static_box("ground", {0, 0}, {20, 1});
    EXPECT_EQ(ground.attached_rigid_body(), nullptr);
    steps(100);
    // The cart rests on its wheel: the wheel's circle carries it, 1 unit to the side of the body.
    EXPECT_NEAR(wheel.transform().position2().y, 1.0f, 0.05f);
}

// A set of frozen axes together with the loads that try to move them. The force and torque are
// applied before each step.
struct ConstraintCase {
    const char* name;
    // Flags combined by bit, so one number can freeze several axes.
    int constraints;
    Vec2 force;
    float torque;
    bool hinge;  // pinned off-centre to the world by a motored hinge as well
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const ConstraintCase& c, std::ostream* out) {
    *out << c.name;
}

class ConstraintFlags : public PhysicsTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(ConstraintFlags, HoldExactlyUnderForcesAndJoints) {
    const ConstraintCase& k = GetParam();
    SceneObject& o = object_at("block", {2, 3}, 30);
    RigidBody& rb = body(o);
    o.add_component<BoxCollider>();
    rb.set_constraints(k.constraints);
    if (k.hinge) {
        auto& hinge = o.add_component<HingeJoint>();
        // Off the block's centre, so turning about the pin would also have to shift the centre.
        // That sets the hinge and its motor against the frozen axes.
        hinge.set_anchor({0.5f, 0.5f});
        hinge.set_motor({200, 1000});
        hinge.set_use_motor(true);
    }
    for (int i = 0; i < 100; ++i) {
        rb.add_force(k.force);
        rb.add_torque(k.torque);
        steps(1);
    }
    SCOPED_TRACE(k.name);
    Vec2 p = o.transform().position2();
    // Tested bit by bit, so a combined value such as kFreezeAll runs the checks for each of its
    // axes. Position and velocity are compared exactly: a frozen axis may not creep even by a
    // rounding error.
    if (k.constraints & kFreezePositionX) {
        EXPECT_EQ(p.x, 2.0f);
        EXPECT_EQ(rb.velocity().x, 0.0f);
    }
    if (k.constraints & kFreezePositionY) {
        EXPECT_EQ(p.y, 3.0f);
        EXPECT_EQ(rb.velocity().y, 0.0f);
    }
    if (k.constraints & kFreezeRotation) {
        EXPECT_NEAR(o.transform().rotation(), 30.0f, 1e-3f);
    }
    // Compared as a whole here, since the block is free to move in both directions only when
    // rotation is the single thing frozen. Gravity alone moves it far more than 1 unit in two
    // seconds.
    if (k.constraints == kFreezeRotation) {
        EXPECT_GT((p - Vec2{2, 3}).length(), 1.0f);  // still moves
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ConstraintFlags,
    ::testing::Values(ConstraintCase{"x_under_side_force", kFreezePositionX, {50, 0}, 0, false},
                      ConstraintCase{"y_under_gravity_and_lift", kFreezePositionY, {10, 30}, 0, false},
                      ConstraintCase{"rotation_under_torque", kFreezeRotation, {5, 0}, 40, false},
                      ConstraintCase{"all_on_motored_hinge", kFreezeAll, {20, 20}, 10, true},
                      ConstraintCase{"position_on_motored_hinge", kFreezePosition, {}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, KinematicMoveReachesItsPoseWithinTheStepAndPushes) {
    SceneObject& pusher = object_at("pusher", {0, 0.5f});
    RigidBody& k = body(pusher, BodyType::kinematic);
    pusher.add_component<BoxCollider>();
    CircleCollider& crate = ball("crate", {1.2f, 0.5f});
    // With no gravity and no floor, the pusher is the one thing that can set the ball in motion.
    crate.get_component<RigidBody>()->set_gravity_scale(0);
    for (int i = 1; i <= 20; ++i) {
        // 0.05 units per step is a speed of 2.5 units/s. The pose must be reached within the step
        // it was asked for, so the checks follow each step and not just the end.
        k.move_position({0.05f * i, 0.5f});
        k.move_rotation(i * 1.0f);
        steps(1);
        ASSERT_NEAR(pusher.transform().position2().x, 0.05f * i, 1e-5f);
        ASSERT_NEAR(pusher.transform().rotation(), i * 1.0f, 1e-3f);
    }
    // A move lasts for its step and leaves no speed behind on the body.
    EXPECT_EQ(k.velocity(), Vec2{});
    EXPECT_GT(crate.transform().position2().x, 1.5f);  // shoved along, not tunnelled through
}

// What a rider asks before the step: the hand move of a marked body, a move asked for, or its own
// velocity, turning included, and what the step then does.
TEST_F(PhysicsTest, ComingVelocityIsWhatTheNextStepGivesTheBody) {
    SceneObject& platform = object_at("platform", {0, 0});
    RigidBody& k = body(platform, BodyType::kinematic);
    // Marks the body so that poses set by hand count as movement with a speed, not as a jump.
    k.set_move_kinematically(true);
    platform.add_component<BoxCollider>();
    steps(1);
    EXPECT_EQ(k.coming_velocity_at({2, 0}, 0.02f), Vec2{});

    platform.transform().set_position(Vec2{0.1f, 0});
    platform.transform().set_rotation(1);  // 1 degree this step: 50 deg/s
    const Vec2 at_side = k.coming_velocity_at({2, 0}, 0.02f);
    EXPECT_NEAR(at_side.x, 5, 1e-3f);
    // The turn is 50 degrees, or 0.873 rad, per second, and the point is 2 units from the centre,
    // giving about 1.75 upwards. The distance is measured from where the body was before the hand
    // move; from the new place it would be 1.9. The 5 along x is 0.1 / 0.02.
    EXPECT_NEAR(at_side.y, 50 * kDegToRad * 2, 1e-3f);
    steps(1);
    EXPECT_EQ(k.coming_velocity_at({2, 0}, 0.02f), Vec2{}) << "back to its own, still";

    k.move_position({0, 0.2f});
    // The body stands at (0.1, 0) after the hand move, so the way to (0, 0.2) is -0.1 across and
    // 0.2 up in 0.02 s.
    EXPECT_NEAR(k.coming_velocity_at({0, 0}, 0.02f).x, -5, 1e-3f);
    EXPECT_NEAR(k.coming_velocity_at({0, 0}, 0.02f).y, 10, 1e-3f);
    // Uses up the requested move, so the velocity set next is what the body would follow.
    steps(1);
    k.set_velocity({3, 0});
    k.set_constraints(kFreezePositionX);
    EXPECT_EQ(k.coming_velocity_at({0, 0}, 0.02f), Vec2{}) << "frozen along x";
}

// A platform moved by hand, speeding up gently to 1 unit/s, with a crate resting on it.
TEST_F(PhysicsTest, WhatStandsOnABodyMovedKinematicallyByHandRidesAlong) {
    // Both kinds of platform run through the same motion, so the unmarked one serves as a
    // comparison.
    for (bool kinematic_moves : {true, false}) {
        SceneObject& platform = object_at(kinematic_moves ? "marked" : "plain", {0, 0});
        body(platform, BodyType::kinematic).set_move_kinematically(kinematic_moves);
        platform.add_component<BoxCollider>().set_size({6, 0.5f});
        SceneObject& crate = object_at("crate", {0, 0.5f});
        body(crate);
        crate.add_component<BoxCollider>().set_size({0.5f, 0.5f});
        steps(25);  // settled
        // Measured after settling, so a small shift while the crate came to rest is not taken for
        // drift.
        const float offset = crate.transform().position2().x - platform.transform().position2().x;
        float x = 0, speed = 0;
        for (int i = 0; i < 100; ++i) {
            // The speed grows by 0.02 per step, which is 1 unit/s per second, and reaches its top
            // after 50 steps. The platform travels about 1.51 units in all: 0.51 while speeding up
            // and 1 at full speed.
            speed = std::min(1.0f, speed + 0.02f);
            x += speed * 0.02f;
            platform.transform().set_position(Vec2{x, 0});
            steps(1);
            ASSERT_NEAR(platform.transform().position2().x, x, 1e-5f) << "lands where the hand put it";
        }
        // Movement of the crate relative to the platform. Zero means it rode along; -x means it
        // stayed put in the world while the platform slid away beneath it.
        const float drift = crate.transform().position2().x - platform.transform().position2().x - offset;
        if (kinematic_moves)
            EXPECT_NEAR(drift, 0, 0.01f);
        else
            EXPECT_LT(drift, -x + 0.1f) << "teleported out from under the crate";
        scene().destroy(platform);
        scene().destroy(crate);
        // Destruction waits for the end of a frame, so one more step clears this pair away before
        // the next round places its own in the same spot.
        steps(1);
    }
}

TEST_F(PhysicsTest, SimulatedOffFreezesStateAndTypeSwitchesAtRunTime) {
    CircleCollider& c = ball("ball", {0, 10});
    RigidBody& rb = *c.get_component<RigidBody>();
    rb.set_velocity({2, 0});
    // Time goes on for 20 steps, but the body keeps its place and also its velocity, which it
    // takes up again when it is switched back on.
    rb.set_simulated(false);
    steps(20);
    EXPECT_EQ(c.transform().position2(), (Vec2{0, 10}));
    EXPECT_EQ(rb.velocity(), (Vec2{2, 0}));
    rb.set_simulated(true);
    rb.set_kinematic(true);
    steps(10);
    EXPECT_NEAR(c.transform().position2().y, 10, 1e-4f);  // kinematic ignores gravity
    // The kept velocity of 2 units/s carries the now kinematic body 0.4 units in 10 steps of 0.02
    // s.
    EXPECT_NEAR(c.transform().position2().x, 0.4f, 1e-4f);
    rb.set_kinematic(false);
    steps(10);
    // Dynamic again, it falls for 0.2 s, about 0.2 units, which is enough to show that gravity is
    // back.
    EXPECT_LT(c.transform().position2().y, 9.9f);
}

TEST_F(PhysicsTest, MassIsExplicitOrFromDensity) {
    SceneObject& o = object_at("box", {0, 0});
    RigidBody& rb = body(o);
    auto& box = o.add_component<BoxCollider>();
    box.set_size({2, 1});
    rb.set_mass(7);
    EXPECT_FLOAT_EQ(rb.mass(), 7);
    // From here on the mass follows the shape: area 2 * 1 times density 3 gives 6, replacing the 7
    // set by hand. The density is changed after the switch, so the mass must be worked out anew.
    rb.set_use_auto_mass(true);
    box.set_density(3);
    EXPECT_NEAR(rb.mass(), 6, 1e-4f);
    // The inertia of a solid box about its centre, m * (w * w + h * h) / 12 = 6 * 5 / 12 = 2.5.
    EXPECT_NEAR(rb.inertia(), 6 * (4 + 1) / 12.0f, 1e-3f);
}

TEST_F(PhysicsTest, ScaledObjectScalesItsColliderWithoutBreakingContact) {
    static_box("ground", {0, 0}, {20, 1});
    CircleCollider& c = ball("ball", {0, 1});
    auto& probe = c.object().add_component<physics_test::ContactProbe>();
    steps(50);
    ASSERT_EQ(probe.begins, 1);
    for (int i = 1; i <= 10; ++i) {
        // The scale goes from 1.1 to 2 in ten steps, growing the radius by 0.05 each time while
        // the ball stays on the ground. Replacing the shape must not look like a new contact,
        // which is why the counts below stay at one begin and no end.
        c.transform().set_local_scale({1 + 0.1f * i, 1 + 0.1f * i});
        steps(1);
    }
    steps(50);
    EXPECT_NEAR(c.transform().position2().y, 0.5f + 1.0f, 0.03f);  // radius 0.5 x 2
    EXPECT_EQ(probe.begins, 1);
    EXPECT_EQ(probe.ends, 0);
}
