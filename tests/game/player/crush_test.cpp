// A kinematic platform coming down onto the blob standing on the ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/player_world.hpp"

using nlohmann::json;

namespace {

class Crush : public test_support::PlayerWorld {
  protected:
    // A kinematic platform 6 wide and 1 thick whose underside starts 4 above the ground, over the blob
    // standing on flat ground; it comes down at 2 units/s until its underside is `lowest` above the
    // ground. Returns the deepest any outline point went below the ground while the blob lived.
    float lower_platform_to(float lowest) {
        json platform = {
            {"name", "plosina"},
            {"tag", "poda"},
            {"layer", "poda"},
            {"position", {0, 4.5}},
            {"components",
             json::array({{{"type", "RigidBody"}, {"body_type", "kinematic"}, {"move_kinematically", true}},
                          {{"type", "BoxCollider"}, {"size", {6, 1}}}})}};
        build(json::array({flat_ground(), platform, player({0, 1.1f})}));
        settle();
        engine::SceneObject& plosina = *scene().find("plosina");
        engine::tween::move_y(plosina, lowest + 0.5f, (4 - lowest) / 2);
        const engine::SoftBody& jelly = *game::move_controller::jelly;
        float deepest = 0;
        for (int frame = 0; frame < 240 && !game::move_controller::mrtvy; ++frame) {
            frames(1);
            for (const engine::SoftBodyPoint& point : jelly.points())
                if (point.body) deepest = std::max(deepest, -point.body->position().y);
        }
        return deepest;
    }
};

TEST_F(Crush, PlatformPressingTheBlobIntoTheGroundCrushesItInsteadOfPushingItThrough) {
    const float deepest = lower_platform_to(0.3f);
    EXPECT_TRUE(game::move_controller::mrtvy) << "squashed, the blob dies as on a hazard";
    EXPECT_LT(deepest, 0.1f) << "no outline point was pushed through the ground first";
    EXPECT_GT(centre().position().y, 0.0f) << "it dies where it stood, not under the ground";
}

TEST_F(Crush, PlatformStoppingJustOverTheBlobLeavesItAlive) {
    // Its underside stops at 1.4: the blob (1.9 across) is squeezed a little, not crushed.
    lower_platform_to(1.4f);
    frames(60);
    EXPECT_FALSE(game::move_controller::mrtvy);
    EXPECT_GT(centre().position().y, 0.3f);
}

TEST_F(Crush, LiftCarryingTheBlobIntoACeilingCrushesIt) {
    // A lift under the blob rises at 2 units/s towards a ceiling 2.5 above it: pressed from below now.
    json lift = {
        {"name", "vytah"},
        {"tag", "poda"},
        {"layer", "poda"},
        {"position", {0, -0.5}},
        {"components",
         json::array({{{"type", "RigidBody"}, {"body_type", "kinematic"}, {"move_kinematically", true}},
                      {{"type", "BoxCollider"}, {"size", {6, 1}}}})}};
    json ceiling = ground("strop", json::array({{-4, 2.5}, {4, 2.5}, {4, 4}, {-4, 4}}));
    build(json::array({lift, ceiling, player({0, 1.1f})}));
    settle();
    engine::tween::move_y(*scene().find("vytah"), 1.5f, 1);
    seconds(1.5);
    EXPECT_TRUE(game::move_controller::mrtvy);
    EXPECT_LT(centre().position().y, 2.5f) << "not pushed up through the ceiling";
}

}  // namespace
