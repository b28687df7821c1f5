#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "physics_test.hpp"

using namespace engine;
using physics_test::PhysicsTest;

struct ShapeCase {
    const char* name;
    std::function<void(SceneObject&)> add;
    float rest_height;  // of the object's origin on a floor whose top is at y = 0.5
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class ColliderShapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapes, RestOnTheirOutline) {
    static_box("floor", {0, 0}, {20, 1});
    SceneObject& o = object_at("shape", {0, 3});
    body(o).set_constraints(kFreezeRotation);
    GetParam().add(o);
    steps(150);
    EXPECT_NEAR(o.transform().position2().y, GetParam().rest_height, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ColliderShapes,
    ::testing::Values(ShapeCase{"circle_with_offset",
                                [](SceneObject& o) {
                                    auto& c = o.add_component<CircleCollider>();
                                    c.set_radius(0.25f);
                                    c.set_offset({0, -1});
                                },
                                0.5f + 0.25f + 1.0f},
                      ShapeCase{"box",
                                [](SceneObject& o) {
                                    o.add_component<BoxCollider>().set_size({2, 0.6f});
                                },
                                0.8f},
                      ShapeCase{"vertical_capsule",
                                [](SceneObject& o) {
                                    o.add_component<CapsuleCollider>().set_size({0.5f, 2});
                                },
                                1.5f},
                      ShapeCase{"horizontal_capsule",
                                [](SceneObject& o) {
                                    auto& c = o.add_component<CapsuleCollider>();
                                    c.set_size({2, 0.5f});
                                    c.set_vertical(false);
                                },
                                0.75f},
                      ShapeCase{"concave_polygon",  // an L whose foot reaches 0.4 below the origin
                                [](SceneObject& o) {
                                    o.add_component<PolygonCollider>().set_points(
                                        {{-1, -0.4f}, {1, -0.4f}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
                                },
                                0.9f},
                      ShapeCase{"two_sided_edges",
                                [](SceneObject& o) {
                                    auto& e = o.add_component<EdgeCollider>();
                                    e.set_points({{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}});
                                    e.set_two_sided(true);
                                },
                                1.0f},
                      ShapeCase{
                          "scaled_child_box",
                          [](SceneObject& o) {
                              SceneObject& child = o.scene().create_object("child", &o);
                              child.transform().set_local_position(Vec2{0, -1});
                              child.transform().set_local_scale({2, 0.5f});
                              child.add_component<BoxCollider>();  // 2 x 0.5 once scaled, 1 below the origin
                          },
                          0.5f + 0.25f + 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });
