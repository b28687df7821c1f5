// The blob standing on a platform that a tween lifts or slides.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/player_world.hpp"

using nlohmann::json;

namespace {

class Riding : public test_support::PlayerWorld {
  protected:
    // A kinematic lift 6 units wide with its top at y = 0 and the blob standing on it.
    void build_on_lift(bool kinematic_moves) {
        json lift = {{"name", "vytah"},
                     {"tag", "poda"},
                     {"layer", "poda"},
                     {"position", {0, -0.5}},
                     {"components", json::array({{{"type", "RigidBody"},
                                                  {"body_type", "kinematic"},
                                                  {"move_kinematically", kinematic_moves}},
                                                 {{"type", "BoxCollider"}, {"size", {6, 1}}}})}};
        build(json::array({lift, player({0, 1.1f})}));
        settle();
    }
    // Where the lift stands in the world: its transform runs a frame ahead, moved after the step.
    engine::RigidBody& lift() { return *scene().find("vytah")->get_component<engine::RigidBody>(); }
    float height_above_lift() { return centre().position().y - lift().position().y; }

    // Slides by `dx` in `t` seconds, eased in and out; the largest drift of the blob's centre from
    // where it stood on the platform.
    float worst_drift_while_slid(float dx, double t) {
        const engine::Vec2 standing = centre().position() - lift().position();
        engine::tween::move_x(lift().object(), lift().position().x + dx, t).ease(engine::Ease::in_out_sine);
        float worst = 0;
        for (int frame = 0; frame < int(t * 60) + 30; ++frame) {
            frames(1);
            worst = std::max(worst, engine::distance(centre().position() - lift().position(), standing));
        }
        return worst;
    }

    // Lifts by 4 units in 3 s, easing in and out like a mover on an open path; the largest drop of
    // the blob's centre below where it stood on the lift.
    float worst_lag_while_lifted() {
        const float standing = height_above_lift();
        engine::tween::move_y(lift().object(), lift().position().y + 4, 3).ease(engine::Ease::in_out_sine);
        float worst = 0;
        for (int frame = 0; frame < 180; ++frame) {
            frames(1);
            worst = std::max(worst, standing - height_above_lift());
        }
        return worst;
    }
};

TEST_F(Riding, BlobRidesALiftThatMovesKinematically) {
    build_on_lift(true);
    EXPECT_LT(worst_lag_while_lifted(), 0.05f);
    EXPECT_GT(centre().position().y, 3.5f) << "carried up the whole way";
    EXPECT_GT(controller().pocet_dotykov, 0) << "still standing on it";
}

TEST_F(Riding, BlobRidesAPlatformSlidingSideways) {
    build_on_lift(true);
    // Left to friction, it ends up 11.5 units behind, off the platform.
    EXPECT_LT(worst_drift_while_slid(6, 3), 0.05f);
    EXPECT_GT(controller().pocet_dotykov, 0) << "still standing on it";
}

TEST_F(Riding, ALiftThatTeleportsJoltsTheBlob) {
    build_on_lift(false);
    EXPECT_GT(worst_lag_while_lifted(), 0.1f);
}

}  // namespace
