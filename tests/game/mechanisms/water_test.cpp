// Water: the in-water flag over overlapping pools, splashes and drops of fast crossings, the surface
// point a crossing drags and its spring-back, and the under-water loop; played with the real player
// falling into and jumping out of pools, or with a stand-in body for the central point.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/softbody/soft_body.hpp"
#include "game/mechanisms/voda_skript.hpp"
#include "game/player/player_world.hpp"
#include "game/sound/PlaySound.hpp"

using nlohmann::json;

namespace {

constexpr float kSurface = 0;

class Water : public test_support::PlayerWorld {
  protected:
    // A pool from x0 to x1 with its surface at y 0 and the given depth, made from the game's template:
    // the path runs from the bottom's left corner up, along the surface (a point a unit) and down.
    static json pool(const char* name, float x0, float x1, float depth, float density = 8) {
        json points = json::array({{-(x1 - x0) / 2, -depth}});
        for (float x = x0; x <= x1 + 1e-3f; x += 1) points.push_back({x - (x0 + x1) / 2, 0});
        points.push_back({(x1 - x0) / 2, -depth});
        return {
            {"template", "voda"},
            {"name", name},
            {"position", {(x0 + x1) / 2, kSurface}},
            {"components",
             json::array({{{"type", "BoxCollider"}, {"size", {x1 - x0, depth}}, {"offset", {0, -depth / 2}}},
                          {{"type", "BuoyancyEffector"}, {"density", density}},
                          {{"type", "Terrain"}, {"points", points}}})}};
    }
    // Ground with a basin from x -10 to 10, `depth` deep, under the pool of the same size.
    static json basin(float depth) {
        return ground(
            "zem",
            json::array(
                {{-60, -20}, {60, -20}, {60, 0}, {10, 0}, {10, -depth}, {-10, -depth}, {-10, 0}, {-60, 0}}));
    }
    // A weightless body standing in for the player's central point.
    void build_with_stand_in(json objects) {
        objects.push_back({{"name", "stred"},
                           {"position", {-30, 5}},
                           {"components", json::array({{{"type", "RigidBody"}, {"gravity_scale", 0}},
                                                       {{"type", "CircleCollider"}, {"radius", 0.3}}})}});
        build(objects);
        frames(1);
        game::move_controller::centrum_rb.reset(scene().find("stred")->get_component<engine::RigidBody>());
    }
    void move_stand_in(engine::Vec2 to) {
        game::move_controller::centrum_rb->object().transform().set_position(to);
        frames(2);
    }
    game::voda_skript& water(const char* name = "voda") {
        return *scene().find(name)->get_component<game::voda_skript>();
    }
    engine::Terrain& surface(const char* name = "voda") {
        return *scene().find(name)->get_component<engine::Terrain>();
    }
    game::PlaySound& player_sounds() {
        return *game::move_controller::jelly->object().find("gramec")->get_component<game::PlaySound>();
    }
    engine::ParticleSystem& drops() {
        return *scene().find_path("ja/particles_voda")->get_component<engine::ParticleSystem>();
    }
    // Moves the whole blob by `by` at once and sets every point moving at `velocity`.
    void shift_player(engine::Vec2 by, engine::Vec2 velocity = {}) {
        for (const auto& point : game::move_controller::jelly->points()) {
            point.object->transform().set_position(point.object->transform().position2() + by);
            point.body->set_velocity(velocity);
        }
    }
    // The furthest any surface point is from its rest position now.
    float dent() {
        float most = 0;
        const auto& rest = water().bodiky;
        for (int i = 0; i < int(rest.size()); ++i)
            most = std::max(most, engine::distance(surface().point(i), rest[i]));
        return most;
    }
};

struct Crossing {
    const char* name;
    engine::Vec2 start;   // where the player starts (its centre)
    engine::Vec2 launch;  // velocity given to the whole blob once it has been placed
    const char* channel;  // the splash heard, or nullptr
    float drops_offset;   // drops' height above the central point when they start
    bool in_water_after;
};

void PrintTo(const Crossing& c, std::ostream* out) {
    *out << c.name;
}

class Crossings : public Water, public ::testing::WithParamInterface<Crossing> {};

TEST_P(Crossings, FastOnesSplashThrowDropsAndDragTheSurfaceSlowOnesOnlySetTheFlag) {
    const Crossing& c = GetParam();
    build(json::array({basin(6), pool("voda", -10, 10, 6), player(c.start)}));
    frames(10);  // a blob made inside the water is in it before it is launched
    shift_player({}, c.launch);
    std::optional<engine::Vec2> centre_at_splash, drops_at_splash;
    float drops_turn = 0, deepest_dent = 0;
    bool heard_other = false;
    // Long enough to cross (the central point's collider is in the trigger while it overlaps it), too
    // short for a blob thrown out to fall back in.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        deepest_dent = std::max(deepest_dent, dent());
        for (const char* ch : {"splash1", "splash2"}) {
            if (!player_sounds().is_playing(ch)) continue;
            if (!c.channel || std::string(ch) != c.channel) heard_other = true;
            if (c.channel && std::string(ch) == c.channel && !centre_at_splash) {
                centre_at_splash = centre().position();
                drops_at_splash = drops().transform().position2();
                drops_turn = drops().transform().rotation();
            }
        }
    }
    EXPECT_FALSE(heard_other) << "no other splash";
    EXPECT_EQ(game::move_controller::vo_vode, c.in_water_after);
    EXPECT_EQ(water().v_tejto_vode, c.in_water_after);
    if (!c.channel) {
        EXPECT_FALSE(centre_at_splash.has_value());
        EXPECT_EQ(drops().particle_count(), 0) << "no drops";
        EXPECT_LT(deepest_dent, 1e-4f) << "the surface stays at rest";
        return;
    }
    ASSERT_TRUE(centre_at_splash.has_value()) << c.channel << " never played";
    EXPECT_NEAR(drops_at_splash->x, centre_at_splash->x, 0.05f);
    EXPECT_NEAR(drops_at_splash->y, centre_at_splash->y + c.drops_offset, 0.05f);
    EXPECT_NEAR(engine::normalize_angle(drops_turn), 60, 3) << "straight down in and straight up out alike";
    EXPECT_GT(deepest_dent, 0.5f) << "the nearest surface point followed the central point";
}

INSTANTIATE_TEST_SUITE_P(Water, Crossings,
                         ::testing::Values(Crossing{"slow_entry", {0.5f, 0.8f}, {}, nullptr, 0, true},
                                           Crossing{"fast_entry", {0.5f, 4}, {}, "splash1", -1.7f, true},
                                           Crossing{
                                               "fast_exit", {0.5f, -2}, {0, 15}, "splash2", 0.4f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Water, TheNearestPointMovesExceptTheCornersAndADeadPlayerMakesNoWave) {
    build_with_stand_in(json::array({pool("voda", -10, 10, 6)}));
    const int count = surface().point_count();
    ASSERT_EQ(count, 23);
    struct Case {
        engine::Vec2 at;
        int moved;
    };
    // Point 0 is the bottom's left corner, 1 the surface's left end, 22 the bottom's right corner.
    for (const Case& c :
         {Case{{-10.4f, -6.2f}, 1}, Case{{10.2f, -6.3f}, count - 2}, Case{{-2.9f, -0.4f}, 8}}) {
        move_stand_in(c.at);
        water().vyhodnot_dotyk(
            *game::move_controller::centrum_rb->object().get_component<engine::Collider>());
        EXPECT_EQ(water().najblizsi_bod, c.moved) << "at " << c.at.x << ", " << c.at.y;
        EXPECT_TRUE(water().nasleduj_ponoreny_objekt);
        EXPECT_FLOAT_EQ(water().trvanie_vlny, 0.25f);
        water().nasleduj_ponoreny_objekt = false;
    }
    game::move_controller::mrtvy = true;
    move_stand_in({3.1f, -0.5f});
    water().vyhodnot_dotyk(*game::move_controller::centrum_rb->object().get_component<engine::Collider>());
    EXPECT_EQ(water().najblizsi_bod, 8) << "unchanged";
    EXPECT_FALSE(water().nasleduj_ponoreny_objekt);
}

TEST_F(Water, ACrossingDuringAnotherPointsSpringBackLeavesThatPointToReturnHome) {
    build_with_stand_in(json::array({pool("voda", -10, 10, 6)}));
    auto cross_at = [&](engine::Vec2 at) {
        move_stand_in(at);
        water().vyhodnot_dotyk(
            *game::move_controller::centrum_rb->object().get_component<engine::Collider>());
    };
    cross_at({-5, -1});
    frames(30);  // followed for 0.25 s, now springing back
    const int first = water().najblizsi_bod;
    EXPECT_GT(engine::distance(surface().point(first), water().bodiky[first]), 0.05f);
    cross_at({5, -1});
    EXPECT_NE(water().najblizsi_bod, first);
    frames(int(4.5 * 60));
    EXPECT_LT(dent(), 1e-3f) << "both points are back at rest";
}

TEST_F(Water, LeavingOneOfTwoOverlappingWatersKeepsThePlayerInWater) {
    // A from x -10 to 0, B from -4 to 6.
    build_with_stand_in(json::array({pool("A", -10, 0, 4), pool("B", -4, 6, 4)}));
    move_stand_in({-2, -1});
    EXPECT_TRUE(game::move_controller::vo_vode) << "inside both";
    move_stand_in({3, -1});
    EXPECT_TRUE(game::move_controller::vo_vode) << "left A, still in B";
    EXPECT_FALSE(water("A").v_tejto_vode);
    EXPECT_TRUE(water("B").v_tejto_vode);
    move_stand_in({8, -1});
    EXPECT_FALSE(game::move_controller::vo_vode) << "out of both";
}

TEST_F(Water, TheUnderWaterLoopRunsPastOneUnitDeepAndStopsOnLeavingTheWater) {
    // Thin water: the blob sinks to the floor.
    build(json::array({basin(6), pool("voda", -10, 10, 6, 1), player({0, -1})}));
    bool started_shallow = false, heard = false;
    for (int i = 0; i < 180 && !heard; ++i) {
        frames(1);
        heard = player_sounds().is_playing("under_water");
        const float depth = kSurface - centre().position().y;
        if (heard && depth <= 1) started_shallow = true;
    }
    ASSERT_TRUE(heard) << "the loop started as the blob sank";
    EXPECT_FALSE(started_shallow);
    shift_player({25, 6 + 0.5f});  // out of the trigger in one move, still as deep as the surface allows
    frames(3);
    EXPECT_FALSE(game::move_controller::vo_vode);
    EXPECT_FALSE(player_sounds().is_playing("under_water")) << "leaving the water stops it";
}

TEST_F(Water, BodiesNamedSplashSplashOnlyAwayFromThePlayer) {
    for (const float crate_x : {6.0f, -1.0f}) {
        const bool far = crate_x > 3;
        build(json::array({basin(6),
                           pool("voda", -10, 10, 6),
                           player({-2, -0.5f}),
                           {{"template", "bedna"}, {"name", "bedna_splash"}, {"position", {crate_x, 3}}}}));
        std::optional<engine::Vec2> drops_at, crate_at;
        for (int i = 0; i < 90 && !drops_at; ++i) {
            frames(1);
            if (player_sounds().is_playing("splash1")) {
                drops_at = drops().transform().position2();
                crate_at = scene().find("bedna_splash")->transform().position2();
            }
        }
        EXPECT_EQ(drops_at.has_value(), far) << "crate at x " << crate_x;
        if (drops_at) {
            EXPECT_NEAR(drops_at->y, crate_at->y - 1.7f, 0.1f);
        }
        EXPECT_LT(dent(), 1e-4f) << "no wave";
    }
}

}  // namespace
