#include <gtest/gtest.h>

#include "engine/physics/buoyancy_effector.hpp"
#include "physics_test.hpp"

using namespace engine;
using physics_test::PhysicsTest;

TEST_F(PhysicsTest, BoxOfHalfTheWaterDensityFloatsHalfSubmerged) {
    SceneObject& water = object_at("water", {0, 0});
    auto& area = water.add_component<BoxCollider>();
    area.set_size({10, 6});
    area.set_trigger(true);
    auto& effector = water.add_component<BuoyancyEffector>();
    effector.set_density(2);
    effector.set_surface_level(3);
    effector.set_linear_drag(2);

    SceneObject& crate = object_at("crate", {0, 5});
    RigidBody& rb = body(crate);
    rb.set_use_auto_mass(true);
    auto& box = crate.add_component<BoxCollider>();
    box.set_density(1);
    steps(500);
    // Half of the 1 x 1 box under the surface at y = 3.
    EXPECT_NEAR(crate.transform().position2().y, 3.0f, 0.03f);
    EXPECT_NEAR(rb.velocity().length(), 0, 0.05f);

    // A denser box sinks.
    box.set_density(3);
    steps(300);
    EXPECT_LT(crate.transform().position2().y, 1.0f);
}

TEST_F(PhysicsTest, FlowPushesFloatingBodiesAlong) {
    SceneObject& water = object_at("water", {0, 0});
    auto& area = water.add_component<BoxCollider>();
    area.set_size({40, 6});
    area.set_trigger(true);
    auto& effector = water.add_component<BuoyancyEffector>();
    effector.set_surface_level(3);
    effector.set_flow_magnitude(3);
    effector.set_flow_angle(0);
    SceneObject& crate = object_at("crate", {0, 3});
    body(crate).set_use_auto_mass(true);
    crate.add_component<BoxCollider>();
    steps(200);
    EXPECT_GT(crate.transform().position2().x, 1.0f);
}
