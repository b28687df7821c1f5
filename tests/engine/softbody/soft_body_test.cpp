#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/softbody/soft_body_renderer.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// Counts the contacts its soft body forwards.
class ContactCounter : public Behaviour {
  public:
    static TypeInfo describe() { return engine::describe<ContactCounter>("ContactCounter"); }
    int begins = 0, ends = 0, enters = 0;
    std::vector<const Collider*> others;
    void on_collision_begin(const Collision& c) override {
        ++begins;
        others.push_back(c.other_collider);
    }
    void on_collision_end(const Collision&) override { ++ends; }
    void on_trigger_enter(Collider&) override { ++enters; }
};

}  // namespace

class SoftBodyTest : public test_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine_->add_system<PhysicsSystem>();
    }
    void steps(int n) { engine_->run_frames(n, Time::kPhysicsStep); }

    SoftBody& jelly_of(Vec2 at, int ring_points, const SoftBodySettings* settings = nullptr) {
        SceneObject& root = scene().create_object("ja");
        root.transform().set_position(at);
        SceneObject& o = scene().create_object("SoftBody", &root);
        o.set_layer(Layers::index("ja"));
        // Settings must be in place before creation, as when loaded from data.
        scene().hold_creation();
        auto& body = o.add_component<SoftBody>();
        if (settings) static_cast<SoftBodySettings&>(body) = *settings;
        body.ring_points = ring_points;
        scene().release_creation();
        return body;
    }
    void ground(float top = 0) {
        SceneObject& g = scene().create_object("ground");
        g.transform().set_position(Vec2{0, top - 1});
        g.add_component<BoxCollider>().set_size({400, 2});
    }
    // No ring point has passed a neighbour or the centre, and none has flown off.
    static void expect_sound_ring(const SoftBody& body, float scale, const std::string& when) {
        const auto& pts = body.points();
        Vec2 c = pts[0].object->transform().position2();
        int n = int(pts.size()) - 1;
        for (int k = 1; k <= n; ++k) {
            Vec2 a = pts[k].object->transform().position2() - c;
            Vec2 b = pts[k % n + 1].object->transform().position2() - c;
            ASSERT_TRUE(std::isfinite(a.x) && std::isfinite(a.y)) << when;
            EXPECT_GT(cross(a, b), 0) << when << ": ring inverted at point " << k;
            EXPECT_LT(a.length(), 2.5f * body.ring_radius * scale) << when << ": point " << k << " flew off";
            EXPECT_GT(a.length(), 0.2f * body.ring_radius * scale) << when << ": point " << k << " collapsed";
        }
    }
};

TEST_F(SoftBodyTest, PointsAreNamedOrderedAndPlacedCounterClockwiseFromTheRight) {
    for (int ring : {16, 8}) {
        SoftBody& body = jelly_of({3, 4}, ring);
        const auto& pts = body.points();
        ASSERT_EQ(int(pts.size()), ring + 1);
        EXPECT_EQ(pts[0].object->name(), "SoftBody Central Ref Point");
        EXPECT_EQ(pts[0].object->transform().position2(), (Vec2{3, 4}));
        for (int k = 1; k <= ring; ++k) {
            EXPECT_EQ(pts[k].object->name(), "SoftBody Ref Point " + std::to_string(k));
            EXPECT_EQ(pts[k].object->layer(), Layers::index("ja"));
            EXPECT_EQ(pts[k].object->parent(), body.object().parent());
            ASSERT_TRUE(pts[k].body && pts[k].collider);
            Vec2 d = pts[k].object->transform().position2() - Vec2{3, 4};
            float angle = normalize_angle(std::atan2(d.y, d.x) * kRadToDeg);
            EXPECT_NEAR(std::fmod(angle + 0.01f, 360.0f) - 0.01f, (k - 1) * 360.0f / ring, 1e-3f) << k;
        }
        auto position = [&](int k) { return pts[k].object->transform().position2(); };
        if (ring == 16) {
            EXPECT_NEAR(position(5).y, 4 + body.ring_radius, 1e-4f);   // top
            EXPECT_NEAR(position(13).y, 4 - body.ring_radius, 1e-4f);  // bottom
        } else {
            EXPECT_NEAR(position(7).y, 4 - body.ring_radius, 1e-4f);
        }
        EXPECT_NE(body.mesh_renderer(), nullptr);
        scene().destroy(*body.object().parent());
        frames(1);
    }
}

TEST_F(SoftBodyTest, ObjectFollowsTheCentralPointAndForcesReachEveryPoint) {
    SoftBody& body = jelly_of({0, 5}, 16);
    body.set_gravity_scale(0);
    steps(1);
    body.points()[0].object->transform().set_rotation(30);
    for (int i = 0; i < 10; ++i) {
        body.add_force({10, 0});
        steps(1);
    }
    for (const auto& p : body.points()) {
        EXPECT_EQ(p.body->gravity_scale(), 0);
        EXPECT_GT(p.body->velocity().x, 1.5f);
    }
    Vec2 centre = body.points()[0].object->transform().position2();
    EXPECT_NEAR(body.transform().position2().x, centre.x, 1e-5f);
    EXPECT_NEAR(body.transform().rotation(), body.points()[0].object->transform().rotation(), 1e-3f);
    EXPECT_GT(centre.x, 0.15f);
    EXPECT_NEAR(centre.y, 5, 0.05f);
}

TEST_F(SoftBodyTest, ForwardsThePointsContactsToBehavioursOnItsObject) {
    ground();
    SoftBody& body = jelly_of({0, 1}, 16);
    auto& counter = body.object().add_component<ContactCounter>();
    SceneObject& zone = scene().create_object("zone");
    zone.transform().set_position(Vec2{0, 0.6f});
    auto& trigger = zone.add_component<BoxCollider>();
    trigger.set_size({4, 0.2f});
    trigger.set_trigger(true);
    // A crate on top squeezes the ring onto its core; the soft body's own contacts stay inside it.
    SceneObject& crate = scene().create_object("crate");
    crate.transform().set_position(Vec2{0, 3});
    crate.add_component<RigidBody>().set_mass(30);
    crate.add_component<BoxCollider>().set_size({2, 1});
    steps(100);
    EXPECT_GT(counter.begins, 0);
    EXPECT_GT(counter.enters, 0);
    for (const Collider* other : counter.others)
        EXPECT_TRUE(other->object().name() == "ground" || other->object().name() == "crate")
            << other->object().name();
    // Lifting the body off the ground ends every contact.
    for (const auto& p : body.points()) p.body->set_simulated(false);
    steps(1);
    EXPECT_EQ(counter.begins, counter.ends);
}

TEST_F(SoftBodyTest, StaysSoundWhenDroppedSqueezedOrResizedWhileRolling) {
    struct Case {
        const char* name;
        float drop_height;
        float crate_mass;  // 0: no crate
        bool resize_rolling;
    };
    const Case cases[] = {
        {"dropped from 10 units", 10, 0, false},
        {"squeezed under a crate", 0.6f, 60, false},
        {"resized between 0.72 and 1.92 while rolling", 1, 0, true},
    };
    // The defaults, and a larger, softer, heavier-dragged body like the player's.
    SoftBodySettings player;
    player.ring_radius = 0.9f;
    player.point_radius = 0.2f;
    player.centre_radius = 0.3f;
    player.point_mass = player.centre_mass = 0.75f;
    player.frequency = 5;
    player.damping_ratio = 0.4f;
    player.linear_drag = 1;
    SoftBodySettings defaults;
    for (const SoftBodySettings* settings : {&defaults, &player})
        for (const Case& c : cases) {
            ground();
            SoftBody& body = jelly_of({0, c.drop_height}, 16, settings);
            if (c.crate_mass > 0) {
                SceneObject& crate = scene().create_object("crate");
                crate.transform().set_position(Vec2{0, c.drop_height + 2});
                auto& rb = crate.add_component<RigidBody>();
                rb.set_mass(c.crate_mass);
                crate.add_component<BoxCollider>().set_size({2.5f, 1.5f});
            }
            float scale = 1;
            for (int step = 0; step < 600; ++step) {
                if (c.resize_rolling) {
                    // Rolling as the player does: driven only below its top speed.
                    if (body.central_body()->velocity().x < 10) body.add_force({8, 0});
                    // Body and points swing between the game's two sizes, about once a second.
                    float t = 0.5f + 0.5f * std::sin(step * 0.02f * 2 * kPi);
                    float k = engine::lerp(0.9f, 1.6f, t);
                    float c_point = k < 1 ? 0.8f : 1.2f;
                    body.transform().set_local_scale({k, k});
                    for (std::size_t i = 1; i < body.points().size(); ++i)
                        body.points()[i].object->transform().set_local_scale({k * c_point, k * c_point});
                    scale = k;
                }
                steps(1);
                if (step % 20 == 19)
                    expect_sound_ring(body, scale, std::string(c.name) + " at step " + std::to_string(step));
                if (HasFailure()) return;
            }
            for (const auto& p : body.points()) EXPECT_LT(p.body->velocity().length(), 40) << c.name;
            for (const auto& o : scene().roots()) scene().destroy(*o);
            frames(1);
        }
}
