/*
 * Sends rays and point tests into a fixed arrangement of four static boxes and checks which
 * collider is found, and where. The boxes differ in layer and in being a trigger or not, so the
 * same ray gives different answers depending on mask and trigger flag. Most tests run no step at
 * all, which shows that queries see colliders as soon as they are placed; the last one asks again
 * after the simulation has moved a ball.
 */
#include <gtest/gtest.h>

#include "engine/core/layers.hpp"
#include "physics_test.hpp"

using namespace engine;
using physics_test::PhysicsTest;

class PhysicsQueries : public PhysicsTest {
  protected:
    // Along the line y = 2, the button covers x from -5.5 to -4.5, the zone from 1.5 to 2.5 and
    // the wall from 4.5 to 5.5. The ground's top is at y = 0.5. The expected distances follow from
    // these faces.
    void SetUp() override {
        PhysicsTest::SetUp();
        ground = &static_box("ground", {0, 0}, {20, 1});
        ground->object().set_layer(Layers::index("poda"));
        wall = &static_box("wall", {5, 2}, {1, 4});
        zone = &static_box("zone", {2, 2}, {1, 4});
        zone->set_trigger(true);
        button = &static_box("button", {-5, 2}, {1, 1});
        button->object().set_layer(Layers::index("UI"));
    }
    BoxCollider* ground = nullptr;
    BoxCollider* wall = nullptr;
    BoxCollider* zone = nullptr;
    BoxCollider* button = nullptr;
};

TEST_F(PhysicsQueries, RayFirstHitHonoursMaskAndTriggers) {
    // The zone's near face is 1.5 away and the wall's 4.5, so the trigger wins: triggers are hit
    // unless the caller leaves them out.
    auto hit = world().raycast({0, 2}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, zone);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    EXPECT_EQ(hit->object, &zone->object());
    EXPECT_EQ(hit->rigid_body, nullptr);

    // The final false skips triggers, so the ray goes through the zone and stops at the wall.
    hit = world().raycast({0, 2}, {1, 0}, PhysicsWorld::kUnlimited, kAllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-4f);

    EXPECT_FALSE(world().raycast({0, 2}, {1, 0}, 1.0f));  // too short
    hit = world().raycast({0, 2}, {0, -1}, 5, Layers::mask({"poda"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
    // The same downward ray with another mask: the button is the sole box on "UI" and does not lie
    // below x = 0, so there is no hit.
    EXPECT_FALSE(world().raycast({0, 2}, {0, -1}, 5, Layers::mask({"UI"})));
}

TEST_F(PhysicsQueries, RayAllHitsComeNearestFirst) {
    auto hits = world().raycast_all({-10, 2}, {1, 0});
    // From x = -10 the near faces are 4.5, 11.5 and 14.5 away. The size is asserted first because
    // the lines below index into the list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, button);
    EXPECT_EQ(hits[1].collider, zone);
    EXPECT_EQ(hits[2].collider, wall);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_EQ(world().raycast_all({-10, 2}, {1, 0}, 100, kAllLayers, false).size(), 2u);
}

TEST_F(PhysicsQueries, PointOverlapAndZeroLengthRay) {
    EXPECT_EQ(world().overlap_point({-5, 2}, Layers::mask({"UI"})), button);
    EXPECT_EQ(world().overlap_point({0, 2}, Layers::mask({"UI"})), nullptr);
    EXPECT_EQ(world().overlap_point({2, 2}), zone);
    EXPECT_EQ(world().overlap_point({2, 2}, kAllLayers, false), nullptr);
    // A touch test: a ray of zero direction from the point, masked to "UI".
    auto hit = world().raycast({-5.2f, 2.3f}, {0, 0}, PhysicsWorld::kUnlimited, Layers::mask({"UI"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, button);
    // The start lies inside the button, so the hit is reported at once, at distance zero.
    EXPECT_EQ(hit->distance, 0);
}

TEST_F(PhysicsQueries, QueriesSeeBodiesMovedByTheSimulation) {
    CircleCollider& c = ball("ball", {-2, 6});
    auto hit = world().raycast({-2, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &c);
    EXPECT_EQ(hit->rigid_body, c.get_component<RigidBody>());
    steps(100);
    hit = world().raycast({-2, 10}, {0, -1});
    ASSERT_TRUE(hit);
    // The ball has landed on the ground with its centre at 1, so a ray from above meets its top at
    // 1.5. A query working from old positions would still find it at 6.5.
    EXPECT_NEAR(hit->point.y, 1.5f, 0.05f);
}
