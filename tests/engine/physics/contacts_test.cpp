/*
 * Plays short scenes through the simulation and compares what the objects heard about their
 * contacts with what the physics world reports. A test places objects, attaches ContactProbe
 * listeners before the first step so that no begin is missed, advances time with steps(n), and
 * then reads positions, probe counters and the world's own contact counts. The scenes cover
 * rolling, landing, triggers, ignored pairs, one-sided chains, and contacts that end outside a
 * step or from within a callback. Expected heights follow from the shapes: a floor of height 1
 * centred on y = 0 has its top at 0.5, so a ball of radius 0.5 rests with its centre at 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/type_builder.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/spring_joint.hpp"
#include "physics_test.hpp"

using namespace engine;
using physics_test::ContactProbe;
using physics_test::PhysicsTest;

TEST_F(PhysicsTest, RingRollingOverBumpsKeepsBeginsMinusEndsEqualToLiveContacts) {
    // Bumpy ground as one chain, points right to left so the solid side faces up.
    std::vector<Vec2> ground;
    // 121 points half a unit apart, from x = 50 down to x = -10, with heights within 0.3 of zero.
    // The phase advances 0.9 rad per point, so a bump repeats about every seven points, or 3.5
    // units.
    for (int i = 100; i >= -20; --i) ground.push_back({i * 0.5f, 0.3f * std::sin(i * 0.9f)});
    auto& chain = object_at("ground", {0, 0}).add_component<EdgeCollider>();
    chain.set_points(ground);

    SceneObject& centre = object_at("centre", {0, 2});
    RigidBody& centre_body = body(centre);
    centre.add_component<CircleCollider>().set_radius(0.3f);
    std::vector<ContactProbe*> probes;
    for (int i = 0; i < 16; ++i) {
        // Sixteen small balls sit on a unit circle, 22.5 degrees apart. Neighbouring centres are 2
        // * sin(11.25 deg) = 0.39 apart while two radii make 0.4, so neighbours overlap slightly
        // from the start and their contacts take part in the count too.
        float a = i * 2 * kPi / 16;
        CircleCollider& point =
            ball("point" + std::to_string(i), Vec2{0, 2} + Vec2{std::cos(a), std::sin(a)}, 0.2f);
        probes.push_back(&point.object().add_component<ContactProbe>());
        auto& spring = point.object().add_component<SpringJoint>();
        spring.set_connected_body(&centre_body);
        spring.set_frequency(6);
        spring.set_damping_ratio(0.5f);
    }
    int ends_seen = 0;
    for (int step = 0; step < 600; ++step) {
        centre_body.add_force({40, 0});
        for (auto* p : probes) p->get_component<RigidBody>()->add_force({3, 0});
        steps(1);
        // The probes' counters are running totals since the start, so the sums are rebuilt from
        // zero at each step. A contact between two ring points is heard by both probes and also
        // listed by touching() for both colliders, so it counts twice on either side of the
        // comparison.
        int begins = 0, ends = 0;
        std::size_t live = 0;
        for (auto* p : probes) {
            begins += p->begins;
            ends += p->ends;
            live += world().touching(*p->get_component<Collider>()).size();
        }
        ends_seen = ends;
        // Checked after every step, so a lost or doubled callback is reported at the step where it
        // happened. If ends outnumbered begins, the cast would turn the negative difference into a
        // huge number and the check would still fail.
        ASSERT_EQ(static_cast<std::size_t>(begins - ends), live) << "step " << step;
        ASSERT_EQ(world().live_contact_count(), world().touching_pair_count()) << "step " << step;
    }
    EXPECT_GT(ends_seen, 10);  // it really rolled, lifting points off the ground
    EXPECT_GT(centre.transform().position2().x, 5);
}

TEST_F(PhysicsTest, DroppedBodyGetsUpwardNormalAndImpactVelocity) {
    static_box("floor", {0, 0}, {10, 1});
    CircleCollider& c = ball("ball", {0, 5.5f});
    auto& probe = c.object().add_component<ContactProbe>();
    auto& floor_probe = scene().find("floor")->add_component<ContactProbe>();
    // Two seconds. The ball falls 4.5 units, from 5.5 to its resting height of 1, in about 0.96 s,
    // which leaves some 50 steps of resting contact for the stay callbacks.
    steps(100);
    // This has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(probe.begins, 1);
    const Collision& hit = probe.begun.front();
    EXPECT_EQ(hit.own_collider, &c);
    // The floor is a bare collider without a RigidBody, so there is no other body to report.
    EXPECT_EQ(hit.other_body, nullptr);
    EXPECT_EQ(hit.own_body, c.get_component<RigidBody>());
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.x, 0, 1e-4f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4f);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.1f);
    // v = sqrt(2 * g * h) = sqrt(2 * 9.81 * 4.5), about 9.4 units/s. The callback has to carry the
    // speed from before the impact, since after it the ball is nearly still.
    float fall_speed = std::sqrt(2 * 9.81f * 4.5f);
    EXPECT_NEAR(hit.relative_velocity.y, -fall_speed, 0.4f);
    EXPECT_NEAR(hit.relative_velocity.x, 0, 1e-4f);
    // Stopping a falling 1 kg ball takes an impulse of about its momentum, over the first steps of the
    // contact (the first may still be speculative, at a small gap).
    float impulse = hit.contacts[0].normal_impulse;
    // The probe keeps at most three stay records, so the sum spans the begin and up to three later
    // steps. A stay without contact points adds nothing.
    for (const Collision& stay : probe.stayed)
        impulse += stay.contacts.empty() ? 0 : stay.contacts[0].normal_impulse;
    EXPECT_GT(impulse, 0.8f * fall_speed);
    // The floor hears the same collision from its side.
    ASSERT_EQ(floor_probe.begins, 1);
    EXPECT_NEAR(floor_probe.begun.front().contacts[0].normal.y, -1, 1e-4f);
    EXPECT_NEAR(floor_probe.begun.front().relative_velocity.y, fall_speed, 0.4f);
    EXPECT_GT(probe.stays, 10);
}

TEST_F(PhysicsTest, TriggerEnterAndExitOnBothSides) {
    auto& zone = static_box("zone", {0, 5}, {4, 2});
    // The zone spans y from 4 to 6. A circle of radius 0.3 enters with its centre near 6.3 and
    // leaves near 3.7, which takes about 0.26 s at that speed, or 13 steps, well over the three
    // stays asked for below.
    zone.set_trigger(true);
    auto& zone_probe = zone.object().add_component<ContactProbe>();
    // The listener on the body's object hears what its child collider meets.
    SceneObject& faller = object_at("faller", {0, 10});
    body(faller);
    auto& faller_probe = faller.add_component<ContactProbe>();
    SceneObject& shell = scene().create_object("shell", &faller);
    shell.add_component<CircleCollider>().set_radius(0.3f);
    steps(150);
    // The log names the object that holds the other collider, so the zone hears "shell", the
    // child, and not "faller", which owns the body.
    EXPECT_EQ(zone_probe.trigger_log, (std::vector<std::string>{"enter:shell", "exit:shell"}));
    EXPECT_EQ(faller_probe.trigger_log, (std::vector<std::string>{"enter:zone", "exit:zone"}));
    EXPECT_GT(zone_probe.trigger_stays, 3);
    EXPECT_EQ(zone_probe.begins + faller_probe.begins, 0);  // no collision: it fell through
}

TEST_F(PhysicsTest, IgnoredPairPassesThroughUntilUndone) {
    auto& shelf = static_box("shelf", {0, 3}, {4, 0.2f});
    auto& floor = static_box("floor", {0, 0}, {10, 1});
    CircleCollider& c = ball("ball", {0, 5});
    // Set before the first step, so the ball meets the shelf with the pair already ignored.
    world().ignore_collision(c, shelf);
    steps(100);
    EXPECT_NEAR(c.transform().position2().y, 1.0f, 0.05f);  // on the floor, below the shelf
    // Asked with the colliders in the opposite order from the call above: an ignored pair has no
    // first or second member.
    EXPECT_TRUE(world().is_ignoring_collision(shelf, c));
    world().ignore_collision(c, shelf, false);
    // The ball is put back above the shelf for a second fall. The shelf's top is at 3.1, so it
    // should now stop with its centre at 3.6.
    c.transform().set_position(Vec2{0, 5});
    steps(100);
    EXPECT_NEAR(c.transform().position2().y, 3.6f, 0.05f);  // on the shelf now
    (void)floor;
}

TEST_F(PhysicsTest, DisablingOrDestroyingAColliderEndsItsContactsAtOnce) {
    auto& floor = static_box("floor", {0, 0}, {10, 1});
    auto& floor_probe = floor.object().add_component<ContactProbe>();
    CircleCollider& a = ball("a", {-2, 1});
    CircleCollider& b = ball("b", {2, 1});
    steps(20);
    ASSERT_EQ(floor_probe.begins, 2);
    // No step runs between this call and the checks below, so the end callback must be delivered
    // inside set_enabled itself. The contact left over is that of the other ball.
    a.set_enabled(false);
    EXPECT_EQ(floor_probe.ends, 1);
    EXPECT_EQ(world().live_contact_count(), 1u);
    scene().destroy(b.object());
    // A frame of zero length lets the queued destruction happen without giving the balls time to
    // move.
    engine_->run_frame(0);  // destruction happens at the end of a frame
    EXPECT_EQ(floor_probe.ends, 2);
    EXPECT_EQ(world().live_contact_count(), 0u);
    // A collider switched on again starts a fresh contact, which is a third begin for the floor.
    a.set_enabled(true);
    steps(2);
    EXPECT_EQ(floor_probe.begins, 3);
}

TEST_F(PhysicsTest, ChainIsSolidOnItsRightSideOnly) {
    auto& strip = object_at("strip", {0, 2}).add_component<EdgeCollider>();
    strip.set_points({{3, 0}, {-3, 0}});  // right to left: solid from above
    static_box("floor", {0, 0}, {10, 1});
    CircleCollider& above = ball("above", {-1, 4});
    CircleCollider& below = ball("below", {1, 1});
    // At 8 units/s upwards the ball climbs 64 / (2 * 9.81) = 3.3 units, to about 4.3, so it clears
    // the strip at y = 2 and falls back onto it. A strip solid from below would stop its centre
    // near 1.5.
    below.get_component<RigidBody>()->set_velocity({0, 8});
    steps(100);
    EXPECT_NEAR(above.transform().position2().y, 2.5f, 0.05f);
    EXPECT_GT(below.transform().position2().y, 2.5f);  // came up through it and rests on top
}

namespace {

// Switches its own collider off the moment it lands.
class DisableOnLanding : public Behaviour {
  public:
    static TypeInfo describe() { return engine::describe<DisableOnLanding>("DisableOnLanding"); }
    // The Collision is const but holds a pointer to the live collider, so the change takes effect
    // at once and ends the contact while its begin is still being handed out.
    void on_collision_begin(const Collision& c) override { c.own_collider->set_enabled(false); }
};

}  // namespace

TEST_F(PhysicsTest, CallbacksMayEndTheContactTheyHear) {
    auto& floor = static_box("floor", {0, 0}, {10, 1});
    auto& floor_probe = floor.object().add_component<ContactProbe>();
    CircleCollider& c = ball("ball", {0, 1});
    auto& ball_probe = c.object().add_component<ContactProbe>();
    c.object().add_component<DisableOnLanding>();
    steps(10);
    // The collider stays out of the world after the callback, so the five further steps below
    // cannot bring another begin even though ball and floor met before.
    EXPECT_FALSE(c.in_world());
    EXPECT_EQ(ball_probe.begins, 1);
    EXPECT_EQ(ball_probe.ends, 1);
    // The floor heard either both or neither, never an end alone.
    EXPECT_EQ(floor_probe.begins, floor_probe.ends);
    EXPECT_EQ(world().live_contact_count(), 0u);
    steps(5);
    EXPECT_EQ(ball_probe.begins, 1);
}
