#include <gtest/gtest.h>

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

}  // namespace

TEST_F(PhysicsTest, DebugDrawShowsShapesJointsAndContacts) {
    static_box("floor", {0, 0}, {10, 1});
    ball("ball", {0, 1});
    SceneObject& arm = object_at("arm", {4, 4});
    body(arm);
    arm.add_component<BoxCollider>();
    arm.add_component<HingeJoint>().set_anchor({-0.5f, 0});
    steps(30);
    CountingDraw draw;
    world().debug_draw(draw);
    EXPECT_EQ(draw.polygons, 2);  // floor and arm
    EXPECT_GE(draw.circles, 1);   // the ball (the hinge draws its own marks too)
    EXPECT_GE(draw.segments, 3);  // the ball's radius line, the hinge's lines, contact normals
    EXPECT_GE(draw.points, 1);    // where the ball rests
}
