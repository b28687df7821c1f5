/*
 * Steps particles, trails and sprite animation by known amounts of time and checks the counts and
 * frames that must result. The first two tests call prepare() on the component directly, the
 * animator runs through the engine's frames, and the last test lets RenderSystem::draw_scene pass
 * the time on. Time steps are fixed, so each expected number follows from rates and lifetimes.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/paths.hpp"
#include "engine/render/animation_clip.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "render_test.hpp"

using namespace engine;
using render_test::RenderTest;

TEST_F(RenderTest, ParticlesBurstFallAndRunOut) {
    SceneObject& o = scene().create_object("puff");
    o.transform().set_position(Vec2{2, 3});
    auto& ps = o.add_component<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.5f;
    ps.burst = 12;
    ps.rate = 20;
    ps.start_lifetime = {1, 1};
    // With no starting speed, gravity alone moves the particles.
    ps.speed = {0, 0};
    ps.gravity_scale = 1;
    ps.play();
    ps.prepare(0.1f);
    // The burst comes at once, and 0.1 s at 20 a second adds two.
    EXPECT_EQ(ps.particle_count(), 12 + 2);
    EXPECT_TRUE(ps.is_playing());
    // Gravity pulls them below the emitter.
    EXPECT_LT(ps.bounds().max.y, 3.0f + ps.size.y);
    for (int i = 0; i < 5; ++i) ps.prepare(0.1f);
    int emitted = ps.particle_count();
    // 0.6 s have passed, but only 0.5 s of them emit: 0.5 * 20 = 10. With a lifetime of 1 s, none
    // has died yet.
    EXPECT_EQ(emitted, 12 + 10);  // emission ended with the half-second cycle
    // Live particles keep the system playing after emission has ended.
    EXPECT_TRUE(ps.is_playing());
    for (int i = 0; i < 11; ++i) ps.prepare(0.1f);  // the last ones were born at 0.5 s
    EXPECT_EQ(ps.particle_count(), 0);
    EXPECT_FALSE(ps.is_playing());
    // Stopping with clear drops live particles at once.
    ps.play();
    ps.prepare(0.1f);
    ps.stop(true);
    EXPECT_EQ(ps.particle_count(), 0);
    EXPECT_FALSE(ps.is_playing());
}

TEST_F(RenderTest, TrailRecordsWhileEmittingAndForgetsOldPoints) {
    SceneObject& o = scene().create_object("coin");
    auto& trail = o.add_component<TrailRenderer>();
    trail.time = 0.3f;
    trail.min_vertex_distance = 0.1f;
    for (int i = 0; i < 10; ++i) {
        // Steps of 0.2 exceed the minimum distance of 0.1, so each one records a point.
        o.transform().set_position(Vec2{i * 0.2f, 0});
        trail.prepare(0.05f);
    }
    // At 0.05 s a step, seven points span exactly 0.3 s: those at x = 0.6 to 1.8.
    EXPECT_EQ(trail.point_count(), 7);  // points older than 0.3 s fell away
    EXPECT_NEAR(trail.bounds().max.x, 1.8f + trail.start_width, 1e-4f);
    trail.set_emitting(false);
    // Seven steps make 0.35 s, enough for the newest point to expire as well.
    for (int i = 0; i < 7; ++i) trail.prepare(0.05f);
    EXPECT_EQ(trail.point_count(), 0);
}

TEST_F(RenderTest, AnimatorPlaysSpriteFramesFromANormalisedTime) {
    paths::set_data_dir(WOBBLE_TEST_DATA_DIR);
    AnimationLibrary::clear();
    SceneObject& coin = scene().create_object("coin");
    coin.add_component<SpriteRenderer>();
    // Creation is held while the animator is added, so its set is filled in before
    // release_creation() lets creation go on.
    scene().hold_creation();
    auto& animator = coin.add_component<Animator>();
    Json set = "coin";
    struct NoContext : FieldContext {
        void defer_reference(const std::string&, std::function<void(SceneObject&)>) override {}
    } context;
    type_of<Animator>().field("set")->read(animator, set, context);
    scene().release_creation();
    auto* sprite = coin.get_component<SpriteRenderer>();
    // 0.5 * 6 = 3, and frames count from 0, hence coin_3.
    animator.play("peniaz02", 0.5f);  // six frames over 0.8 s: the fourth
    EXPECT_EQ(sprite->sprite_name(), "coin_3");
    frames(12);  // 0.2 s later, a quarter cycle on
    // 0.2 / 0.8 = 0.25 on top of 0.5; 0.75 * 6 = 4.5 falls in coin_4.
    EXPECT_NEAR(animator.normalized_time(), 0.75f, 1e-3f);
    EXPECT_EQ(sprite->sprite_name(), "coin_4");
    // Another 0.4 s is half a cycle: 1.25 wraps to 0.25, and 0.25 * 6 = 1.5 falls in coin_1.
    frames(24);  // and round again
    EXPECT_EQ(sprite->sprite_name(), "coin_1");
    animator.play("no such state");
    EXPECT_FALSE(animator.playing());
    // The library is shared state, so the coin set is dropped again for the tests that follow.
    AnimationLibrary::clear();
}

// Headless runs draw nothing but still advance what changes over time, in both device kinds alike.
TEST_F(RenderTest, TrailsAndParticlesAdvanceWhetherOrNotAnythingIsDrawn) {
    for (RenderMode mode : {RenderMode::none, RenderMode::offscreen}) {
        RenderDeviceDesc desc;
        desc.mode = mode;
        desc.width = 64;
        desc.height = 64;
        RenderDevice device(desc);
        RenderSystem system(device);
        SceneObject& o = scene().create_object("effects");
        o.add_component<SpriteRenderer>();
        auto& trail = o.add_component<TrailRenderer>();
        auto& ps = o.add_component<ParticleSystem>();
        ps.burst = 3;
        ps.start_lifetime = {1, 1};
        ps.play();
        // A sprite renderer has nothing to advance over time, unlike the two components beside it.
        EXPECT_FALSE(o.get_component<SpriteRenderer>()->prepares());
        for (int i = 0; i < 3; ++i) {
            o.transform().set_position(Vec2{float(i), 0});
            system.draw_scene(scene(), 0.05f);
        }
        EXPECT_EQ(trail.point_count(), 3) << int(mode);
        // A lower bound, because the default rate may add particles to the burst of three.
        EXPECT_GE(ps.particle_count(), 3) << int(mode);
        scene().destroy(o);
        frames(1);
    }
}
