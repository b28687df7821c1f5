// Balloons on strings, from the game's template: the balloon rises on its string, which hangs from the
// balloon's bottom point and is drawn through its links; a balloon with too few ring points is a scene
// error and is left alone.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "engine/core/scene.hpp"
#include "engine/physics/fixed_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/softbody/soft_body.hpp"
#include "game/mechanisms/mechanism_world.hpp"

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

namespace {

class Balloons : public test_support::MechanismWorld {
  protected:
    static json scene_with(json balloon) {
        return json::array({{{"name", "Main Camera"},
                             {"tag", "MainCamera"},
                             {"position", {0, 3, -10}},
                             {"components", json::array({{{"type", "Camera"}, {"orthographic_size", 6}}})}},
                            std::move(balloon)});
    }
    static json balloon(int ring_points = 8) {
        return {{"template", "balon"},
                {"name", "balon"},
                {"position", {0, 0}},
                {"overrides",
                 {{"balon_telo",
                   {{"components", json::array({{{"type", "SoftBody"}, {"ring_points", ring_points}}})}}}}}};
    }
    engine::Vec2 at(const std::string& path) { return scene().find_path(path)->transform().position2(); }
};

TEST_F(Balloons, ABalloonRisesOnItsStringTiedToItsBottomPoint) {
    build(scene_with(balloon()));
    const float start_y = at("balon/balon_telo").y;
    seconds(3);
    auto& jelly = component<engine::SoftBody>("balon/balon_telo");
    const engine::RigidBody* bottom = jelly.points()[7].body.get();
    EXPECT_EQ(component<engine::FixedJoint>("balon/bod_balon01").connected_body(), bottom);
    EXPECT_LT(engine::distance(at("balon/bod_balon01"), bottom->position()), 0.05f) << "the knot holds";
    EXPECT_LT(bottom->position().y, jelly.transform().position2().y) << "point 7 is the bottom one";
    EXPECT_GT(at("balon/balon_telo").y, start_y) << "it floats up until the string is taut";
    EXPECT_LT(at("balon/balon_telo").y, start_y + 1) << "and no further";

    // The blob's push: a shove sideways swings it away, the string brings it back over its anchor.
    for (const auto& point : jelly.points()) point.body->set_velocity({6, 0});
    seconds(0.3);
    EXPECT_GT(at("balon/balon_telo").x, 0.8f);
    seconds(6);
    EXPECT_NEAR(at("balon/balon_telo").x, 0, 0.5f);

    const auto& rope = component<engine::Terrain>("balon/snura");
    ASSERT_EQ(rope.point_count(), 6);
    EXPECT_LT(engine::distance(rope.point(5), at("balon/bod_balon01") - at("balon/snura")), 1e-4f)
        << "the drawn string follows its links";
}

TEST_F(Balloons, TooFewRingPointsIsASceneErrorAndTheBalloonIsLeftAlone) {
    EXPECT_THAT(
        unmet(scene_with(balloon(6))),
        Contains(HasSubstr("balon/balon_telo: balon_skript needs a SoftBody of at least 8 ring points")));
    EXPECT_THAT(unmet(scene_with(balloon(8))), testing::IsEmpty());
    build(scene_with(balloon(6)));
    seconds(0.5);
    EXPECT_EQ(component<engine::FixedJoint>("balon/bod_balon01").connected_body(), nullptr);
}

}  // namespace
