// Path movers along their parent's path, the constant-velocity sliders, and the blob riding a platform
// around a closed path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/player/player_world.hpp"

using nlohmann::json;

namespace {

// Builds tiny scenes in code, steps them at 60 frames a second and compares positions with ones
// worked out from path length, duration and speed. `on_path` makes the parent with its path and
// the mover child; the parent sits at the origin, so the child's local position can be read as a
// world position. Tests that need a player either put a plain body into the static
// `move_controller::centrum_rb` or build the real blob. The frame counts add up through a test, so
// an inserted step shifts the checks after it.
class PathMovers : public test_support::PlayerWorld {
  protected:
    // A parent "draha" at the origin carrying the path, and its mover child "vozik" with these settings.
    static json on_path(const json& points, bool closed, const json& mover,
                        const json& mover_body = nullptr) {
        json components = json::array({mover});
        // The body and its 4 by 0.5 box are added together and just on request: a rider needs
        // something solid to stand on, while the path tests need the transform alone.
        if (!mover_body.is_null()) {
            components.push_back(mover_body);
            components.push_back({{"type", "BoxCollider"}, {"size", {4, 0.5}}});
        }
        // The child is placed at the path's last point. That is where an open route starts, but a
        // closed one starts at the first point, so there the mover has to put itself in place.
        return {{"name", "draha"},
                {"components", json::array({{{"type", "Terrain"}, {"closed", closed}, {"points", points}}})},
                {"children", json::array({{{"name", "vozik"},
                                           {"tag", "poda"},
                                           {"layer", "poda"},
                                           {"position", {points.back()[0], points.back()[1]}},
                                           {"components", components}}})}};
    }
    // A bare body standing in for the player's central point, far from everything.
    static json stand_in_centre(engine::Vec2 at) {
        // Without gravity it stays where it is put, so the distance to the trigger point changes
        // just when a test moves that point.
        return {{"name", "stred"},
                {"position", {at.x, at.y}},
                {"components", json::array({{{"type", "RigidBody"}, {"gravity_scale", 0}},
                                            {{"type", "CircleCollider"}, {"radius", 0.3}}})}};
    }
    engine::SceneObject& object(const char* name) { return *scene().find(name); }
    engine::Vec2 mover_at() { return object("vozik").transform().local_position().xy(); }
    void use_stand_in_centre() {
        game::move_controller::centrum_rb.reset(object("stred").get_component<engine::RigidBody>());
    }
};

void expect_near(engine::Vec2 at, engine::Vec2 expected, float tolerance, const char* when) {
    EXPECT_NEAR(at.x, expected.x, tolerance) << when;
    EXPECT_NEAR(at.y, expected.y, tolerance) << when;
}

TEST_F(PathMovers, AnOpenPathIsAnEasedBackAndForthFromItsLastPointWithItsSpin) {
    build(json::array({on_path(json::array({{0, 0}, {4, 0}}), false, {{"type", "pohyb_trajektoria01"}})}));
    frames(1);
    expect_near(mover_at(), {4, 0}, 0.01f, "starts at the last point");
    // A steady mover would cover a tenth of the 2.5 s leg by now, about 0.4 units, so the 0.15
    // allowed below rules out motion without easing.
    frames(15);  // 0.25 s: an eased start covers a tenth of what a steady one would
    EXPECT_GT(mover_at().x, 4 - 0.15f);
    frames(60);  // 1.25 s: halfway
    expect_near(mover_at(), {2, 0}, 0.05f, "halfway after half a leg");
    frames(75);  // 2.5 s
    expect_near(mover_at(), {0, 0}, 0.01f, "at the first point after one leg");
    frames(150);  // 5 s
    expect_near(mover_at(), {4, 0}, 0.01f, "back after the second leg");
    // The frames so far are 1 + 15 + 60 + 75 + 150 = 301, at 5 degrees each: 1505, or 65 after
    // whole turns are taken off. `fmod` keeps the sign, so a negative angle is lifted by 360
    // before comparing. The tolerance of 6 allows about one frame of difference.
    const float turned = std::fmod(object("vozik").transform().local_rotation(), 360.0f);
    EXPECT_NEAR(turned < 0 ? turned + 360 : turned, std::fmod(301 * 5.0f, 360.0f), 6) << "spins 300 deg/s";
}

TEST_F(PathMovers, AClosedPathIsASteadyLoopThatCarriesOnWhereItBegan) {
    const json square = json::array({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    build(json::array({on_path(
        square, true, {{"type", "pohyb_trajektoria01"}, {"trvanie_cyklu", 2}, {"rychlost_rotacie", 0}})}));
    frames(1);
    expect_near(mover_at(), {0, 0}, 0.01f, "starts at the first point");
    float shortest = 1e9f, longest = 0;
    // One pass is 2 s or 120 frames, 30 for each side, so 240 frames take in the restart between
    // two passes. The 16 units of path make about 0.133 a frame; a pause at the restart would pull
    // `shortest` down and a jump would push `longest` up.
    for (int frame = 1; frame <= 240; ++frame) {
        const engine::Vec2 before = mover_at();
        frames(1);
        const float step = engine::distance(before, mover_at());
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
        // Reversed, it runs from the first point to the last one first.
        if (frame % 120 == 30) expect_near(mover_at(), {0, 4}, 0.1f, "at the last point a quarter in");
        if (frame % 120 == 0) expect_near(mover_at(), {0, 0}, 0.01f, "a pass ends where it began");
    }
    EXPECT_LT(longest, shortest * 1.1f) << "the same speed all round, through the restart";
}

TEST_F(PathMovers, OnceStartsAfterItsDelayWhenTheCentreComesNearAndIgnoresASecondApproach) {
    json mover = {{"type", "pohyb_trajektoria02"},
                  {"spustac", "@spustac"},
                  {"trvanie_cyklu", 1},
                  {"rychlost_rotacie", 0}};
    build(json::array({on_path(json::array({{0, 0}, {4, 0}}), false, mover),
                       stand_in_centre({20, 0}),
                       {{"name", "spustac"}, {"position", {30, 0}}}}));
    frames(5);
    expect_near(mover_at(), {4, 0}, 1e-4f, "waits at the start of its route without a player");
    // Set only after the first check, which needs the mover to wait while there is no centre at
    // all.
    use_stand_in_centre();
    frames(30);
    expect_near(mover_at(), {4, 0}, 1e-4f, "the centre 10 units away");

    object("spustac").transform().set_position(engine::Vec2{21.9f, 0});  // 1.9 from the centre
    frames(1);
    // With the frame before, 22 frames have passed since the point came near, and the mover has
    // not stirred. Nine more make about 0.5 s, by which it must be under way, so the two checks
    // bracket the delay.
    frames(21);  // 0.35 s after the trigger
    expect_near(mover_at(), {4, 0}, 1e-4f, "still waiting out its delay");
    frames(9);  // 0.5 s
    EXPECT_LT(mover_at().x, 4 - 0.2f) << "moving";
    frames(60);
    expect_near(mover_at(), {0, 0}, 1e-4f, "one pass, then it rests at the end");

    // The point first goes 20 units away, so that coming back to 0.5 is a new approach and not a
    // stay within reach. The 120 frames after it would be enough for the delay and a whole second
    // pass.
    object("spustac").transform().set_position(engine::Vec2{40, 0});
    frames(2);
    object("spustac").transform().set_position(engine::Vec2{20.5f, 0});
    frames(120);
    expect_near(mover_at(), {0, 0}, 1e-4f, "a second approach does nothing");
}

// rychlost (1, 0.5), per limit: where the body stops and freezes.
struct SlideCase {
    const char* name;
    float limit;
    float stops_within;  // of the start, along the slide
};

void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.name;
}

class Sliders : public PathMovers, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Sliders, SlideAtTheirVelocityUntilTheLimitThenFreezeAndResumeWhenThawed) {
    const SlideCase& c = GetParam();
    build(json::array(
        {{{"name", "klzak"},
          {"components",
           json::array({{{"type", "RigidBody"}, {"body_type", "kinematic"}},
                        {{"type", "BoxCollider"}},
                        {{"type", "nastav_rychlost"}, {"rychlost", {1, 0.5}}, {"limit", c.limit}}})}}}));
    engine::RigidBody& body = *object("klzak").get_component<engine::RigidBody>();
    // The velocity (1, 0.5) has length 1.118, so a limit of 2 s gives 2.236 units and a limit of 0
    // gives none.
    const float full = engine::Vec2{1, 0.5f}.length() * c.limit;
    // The half second beyond the limit would carry a body that failed to freeze about 0.56 units
    // too far, well outside the 0.03 allowed for the last step.
    frames(int(c.limit * 60) + 30);
    const float travelled = object("klzak").transform().position2().length();
    EXPECT_EQ(body.constraints(), engine::kFreezeAll);
    EXPECT_GT(travelled, full);
    EXPECT_LT(travelled, full + c.stops_within);
    // With a velocity of (1, 0.5), x stays twice y as long as the body keeps to its line.
    EXPECT_NEAR(object("klzak").transform().position2().y * 2, object("klzak").transform().position2().x,
                1e-4f);

    // Clearing the constraints does not restart the time limit: the body gets a move in, then is
    // frozen again within the same frame.
    body.set_constraints(0);  // a property changer gives its constraints back
    frames(1);
    EXPECT_GT(object("klzak").transform().position2().length(), travelled) << "slides again";
    EXPECT_EQ(body.constraints(), engine::kFreezeAll) << "and stops again, beyond its limit";
}

INSTANTIATE_TEST_SUITE_P(Limits, Sliders,
                         ::testing::Values(SlideCase{"zero_freezes_at_the_first_move", 0, 0.03f},
                                           SlideCase{"two_seconds", 2, 0.03f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathMovers, PseudoVelocityWaitsOutTheLevelsFirstMomentThenSlidesAndSpins) {
    build(json::array({{{"name", "oblak"},
                        {"components", json::array({{{"type", "nastav_pseudorychlost"},
                                                     {"rychlost", {2, 0}},
                                                     {"uhlova_rychlost", 90}}})}}}));
    frames(23);
    expect_near(object("oblak").transform().position2(), {0, 0}, 1e-6f, "still for 0.4 s");
    // 60 frames are 1 s, so 2 units and 90 degrees are due. One frame makes 0.033 units and 1.5
    // degrees, so the tolerances also pin the start of the slide to within about a frame.
    frames(60);
    EXPECT_NEAR(object("oblak").transform().position2().x, 2, 0.05f);
    EXPECT_NEAR(object("oblak").transform().local_rotation(), 90, 2);
}

// The real blob on a platform that loops round a closed path: up, across, down and back.
TEST_F(PathMovers, TheBlobRidesAPlatformAroundAClosedPath) {
    const json loop = json::array({{0, 0}, {6, 0}, {6, 3}, {0, 3}});
    build(json::array(
        {on_path(loop, true,
                 {{"type", "pohyb_trajektoria01"}, {"trvanie_cyklu", 10}, {"rychlost_rotacie", 0}},
                 {{"type", "RigidBody"}, {"body_type", "kinematic"}}),
         player({0, 1.4f})}));
    engine::RigidBody& platform = *object("vozik").get_component<engine::RigidBody>();
    // The blob is given a second to settle, because the offset taken below is the measure for the
    // whole ride.
    seconds(1);
    EXPECT_TRUE(platform.moves_kinematically()) << "the mover marks its body";
    const engine::Vec2 standing = centre().position() - platform.position();
    float worst = 0;
    // 600 frames are the full 10 s of the loop, so each corner and the restart fall within the
    // ride wherever it began.
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        worst = std::max(worst, engine::distance(centre().position() - platform.position(), standing));
    }
    EXPECT_LT(worst, 0.1f) << "keeps its place on the platform, round every turn";
    EXPECT_GT(controller().pocet_dotykov, 0);
}

}  // namespace
