// Elevators and pushers: which input pushes, which way, on what, and the inflation ban of overlapping
// elevators.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/player/player_world.hpp"

using nlohmann::json;

namespace {

// Puts weightless bodies into square trigger zones and reads the effect from their velocity, or
// from the static inflation ban. `build_with_centre` adds the body that is treated as the player's
// centre, `push_with` holds an input for ten frames, and `move_centre_to` carries the centre from
// zone to zone. With no gravity, a body that no zone pushes keeps a velocity of zero, so the
// checks can be strict.
class PushZones : public test_support::PlayerWorld {
  protected:
    // A square trigger zone 4 units wide turned to `angle`.
    static json zone(const char* name, engine::Vec2 at, float angle, const json& behaviour) {
        return {{"name", name},
                {"position", {at.x, at.y}},
                {"rotation", angle},
                {"components",
                 json::array({{{"type", "BoxCollider"}, {"size", {4, 4}}, {"trigger", true}}, behaviour})}};
    }
    // A weightless body: "stred" stands in for the player's central point, others for anything else.
    static json body(const char* name, engine::Vec2 at) {
        return {{"name", name},
                {"position", {at.x, at.y}},
                {"components", json::array({{{"type", "RigidBody"}, {"gravity_scale", 0}, {"mass", 0.75}},
                                            {{"type", "CircleCollider"}, {"radius", 0.3}}})}};
    }
    engine::RigidBody& rb(const char* name) {
        return *scene().find(name)->get_component<engine::RigidBody>();
    }
    // The list is taken by value, so adding the centre leaves the caller's copy alone. The scene
    // must be built before `centrum_rb` is set, as the body does not exist until then.
    void build_with_centre(json objects) {
        objects.push_back(body("stred", {0, 0}));
        build(objects);
        game::move_controller::centrum_rb.reset(&rb("stred"));
    }
    // The vertical input held for a few frames; what the central point's velocity became.
    engine::Vec2 push_with(float move_y) {
        // The input is set again before each frame, so it stays held even if a frame changes it.
        for (int i = 0; i < 10; ++i) {
            game::move_controller::move_y = move_y;
            frames(1);
        }
        return rb("stred").velocity();
    }
    void move_centre_to(engine::Vec2 at) {
        rb("stred").object().transform().set_position(at);
        // The position is set directly, without travel between; the frames let the physics notice
        // which zones were left and entered.
        frames(2);
    }
};

struct PushCase {
    const char* name;
    const char* type;
    int reacts_to;
    float angle;
    float move_y;
    engine::Vec2 pushed;  // direction, or zero for none
};

void PrintTo(const PushCase& c, std::ostream* out) {
    *out << c.name;
}

class Pushing : public PushZones, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Pushing, OnlyTheCentralPointAlongTheZonesAngleWithTheInputItReactsTo) {
    const PushCase& c = GetParam();
    json behaviour = {{"type", c.type}, {"sila", 100}};
    // Just the elevator gets this setting. For the pusher the `reacts_to` in the table is unused,
    // as its row expects a push with the input held.
    if (std::string(c.type) == "vytah_skript") behaviour["reaguj_na_move_y"] = c.reacts_to;
    build_with_centre(json::array({zone("zona", {0, 0}, c.angle, behaviour), body("bedna", {1, 1})}));
    const engine::Vec2 v = push_with(c.move_y);
    if (c.pushed == engine::Vec2{}) {
        EXPECT_LT(v.length(), 1e-4f) << "not pushed";
    } else {
        // A force of 100 on a mass of 0.75 adds 133.3 units/s each second, or 2.67 in a 0.02 s
        // step. Ten steps would make 26.7; the factor 0.6 lowers the bound to 16, as ten frames at
        // 60 a second last just over eight such steps.
        EXPECT_GT(engine::dot(v, c.pushed), 10 * 100 / 0.75f * 0.02f * 0.6f)
            << "pushed by sila along the angle";
        // `pushed` has length 1, so the cross product is the sideways part of the velocity.
        EXPECT_LT(std::abs(engine::cross(v, c.pushed)), 0.01f) << "straight along it";
    }
    EXPECT_LT(rb("bedna").velocity().length(), 1e-4f) << "other bodies in the zone are left alone";
}

// The angle alone gives the direction: 0 is right, 90 up, 180 left. The input decides just whether
// there is a push, so the elevator that reacts to down still pushes up.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Pushing,
    ::testing::Values(PushCase{"elevator_up_while_up_is_held", "vytah_skript", 1, 90, 1, {0, 1}},
                      PushCase{"elevator_idle_without_up", "vytah_skript", 1, 90, 0, {}},
                      PushCase{"elevator_idle_while_down_is_held", "vytah_skript", 1, 90, -1, {}},
                      PushCase{"down_elevator_while_down_is_held", "vytah_skript", -1, 90, -1, {0, 1}},
                      PushCase{"down_elevator_idle_while_up_is_held", "vytah_skript", -1, 90, 1, {}},
                      PushCase{"idle_elevator_left_without_input", "vytah_skript", 0, 180, 0, {-1, 0}},
                      PushCase{"idle_elevator_still_while_up_is_held", "vytah_skript", 0, 180, 1, {}},
                      PushCase{"pusher_right_whatever_the_input", "posuvac_skript", 0, 0, 1, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PushZones, OverlappingElevatorsBanInflationWhileEitherHoldsThePlayer) {
    const json bans = {{"type", "vytah_skript"}};
    const json lets_inflate = {{"type", "vytah_skript"}, {"nenafukuj", false}};
    // A from x -2 to 2, B from 0 to 4, C (no ban) from 3 to 7.
    build_with_centre(json::array(
        {zone("A", {0, 0}, 90, bans), zone("B", {2, 0}, 90, bans), zone("C", {5, 0}, 90, lets_inflate)}));
    move_centre_to({1, 0});
    EXPECT_TRUE(game::move_controller::nafuknutie_zakazane_vytahom) << "inside A and B";
    // With its radius of 0.3 the centre spans 2.2 to 2.8, clear of A's edge at 2 and C's at 3.
    // Leaving A must not lift the ban that B still holds, which a plain flag cleared on each exit
    // would do.
    move_centre_to({2.5f, 0});
    EXPECT_TRUE(game::move_controller::nafuknutie_zakazane_vytahom) << "left A, still inside B";
    move_centre_to({3.5f, 0});
    EXPECT_TRUE(game::move_controller::nafuknutie_zakazane_vytahom) << "entering C keeps B's ban";
    move_centre_to({6, 0});
    EXPECT_FALSE(game::move_controller::nafuknutie_zakazane_vytahom) << "inside C alone";
    move_centre_to({-1, 0});
    EXPECT_TRUE(game::move_controller::nafuknutie_zakazane_vytahom);
    // The centre is still inside A and does not move, so the ban has to be lifted by the switching
    // off itself.
    scene().find("A")->set_active(false);
    frames(2);
    EXPECT_FALSE(game::move_controller::nafuknutie_zakazane_vytahom) << "an elevator switched off lets go";
}

}  // namespace
