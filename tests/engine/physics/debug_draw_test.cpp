/*
 * Draws small scenes through two PhysicsDebugDraw implementations that record the calls they
 * receive instead of painting anything. The world's debug_draw decides which primitives and
 * colours to send; one recorder tallies the primitives by kind, the other remembers polygon
 * colours by position. Each test builds its objects, steps the world, draws once and reads the
 * record.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/physics_debug_draw.hpp"
#include "physics_test.hpp"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class CountingDraw : public PhysicsDebugDraw {
  public:
    int polygons = 0, circles = 0, segments = 0, points = 0;
    void draw_polygon(const Vec2*, int, Color) override { ++polygons; }
    void draw_circle(Vec2, float, Color) override { ++circles; }
    void draw_segment(Vec2, Vec2, Color) override { ++segments; }
    void draw_point(Vec2, float, Color) override { ++points; }
};

// The colour each polygon was drawn in, by where it lies (every box below stands on its own x).
class ColourByX : public PhysicsDebugDraw {
  public:
    std::map<int, Color> polygons;
    // The average x of the corners, rounded to a whole number, is the key. A box of width 1 at x =
    // 3 has corners at 2.5 and 3.5, which average to 3. A second polygon around the same x would
    // replace the first, so the boxes must stay apart.
    void draw_polygon(const Vec2* p, int count, Color c) override {
        float x = 0;
        for (int i = 0; i < count; ++i) x += p[i].x / float(count);
        polygons[int(std::lround(x))] = c;
    }
    void draw_circle(Vec2, float, Color) override {}
    void draw_segment(Vec2, Vec2, Color) override {}
    void draw_point(Vec2, float, Color) override {}
};

}  // namespace

TEST_F(PhysicsTest, DebugDrawColoursTellTriggersAndKindsOfBodyApart) {
    static_box("wall", {0, 0}, {1, 1});
    static_box("zone", {3, 0}, {1, 1}).set_trigger(true);
    SceneObject& lift = object_at("lift", {6, 0});
    body(lift, BodyType::kinematic);
    lift.add_component<BoxCollider>();
    SceneObject& crate = object_at("crate", {9, 5});
    body(crate);
    crate.add_component<BoxCollider>();
    SceneObject& sleeper = object_at("sleeper", {12, 5});
    body(sleeper).set_gravity_scale(0);
    sleeper.add_component<BoxCollider>();
    steps(1);
    // Put to sleep after the step and drawn before another one, so nothing can wake it in between.
    // Gravity is off for this body, so it was at rest already.
    sleeper.get_component<RigidBody>()->sleep();
    ColourByX draw;
    world().debug_draw(draw);
    // Indexing the map creates a default colour for a missing key, so a box that was not drawn, or
    // not where expected, is compared as that default and does not crash the test.
    EXPECT_EQ(draw.polygons[0], PhysicsDebugColors::static_body);
    EXPECT_EQ(draw.polygons[3], PhysicsDebugColors::trigger);
    EXPECT_EQ(draw.polygons[6], PhysicsDebugColors::kinematic);
    EXPECT_EQ(draw.polygons[9], PhysicsDebugColors::dynamic_awake);
    EXPECT_EQ(draw.polygons[12], PhysicsDebugColors::sleeping);
}

TEST_F(PhysicsTest, DebugDrawShowsShapesJointsAndContacts) {
    static_box("floor", {0, 0}, {10, 1});
    ball("ball", {0, 1});
    SceneObject& arm = object_at("arm", {4, 4});
    body(arm);
    arm.add_component<BoxCollider>();
    // No connected body is set, so the arm is pinned to a point in the world and swings while the
    // steps run.
    arm.add_component<HingeJoint>().set_anchor({-0.5f, 0});
    steps(30);
    CountingDraw draw;
    world().debug_draw(draw);
    EXPECT_EQ(draw.polygons, 2);  // floor and arm
    EXPECT_GE(draw.circles, 1);   // the ball (the hinge draws its own marks too)
    EXPECT_GE(draw.segments, 3);  // the ball's radius line, the hinge's lines, contact normals
    EXPECT_GE(draw.points, 1);    // where the ball rests
}
