/*
 * Runs the face on a whole player in a live scene, where key presses, a stare target and a frown
 * zone drive it. The tests let frames pass and then read the controller's eye, mouth and pupil
 * objects, so they check the path from input to transforms. The waiting times matter, since the
 * face eases towards its goal and the zone depends on the scene's age.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "game/player/cumil_skript.hpp"
#include "game/player/player_world.hpp"

using game::move_controller;
using nlohmann::json;

namespace {

class Face : public test_support::PlayerWorld {
  protected:
    float pupil() { return controller().zrenicka1->transform().rotation(); }
};

TEST_F(Face, SteeringSlidesEyesAndMouthsWithinATenthOfASecond) {
    build_flat();
    key(engine::Key::right, true);
    // 0.12 s comes to 7 frames of 1/60 s, just over the tenth of a second the slide takes.
    seconds(0.12);
    EXPECT_NEAR(controller().oko1->transform().local_position().x, 0.6f, 1e-4);
    EXPECT_NEAR(controller().huba1->transform().local_position().x, 0.6f, 1e-4);
    key(engine::Key::right, false);
    key(engine::Key::down, true);
    seconds(0.5);
    EXPECT_NEAR(controller().oko2->transform().local_position().y, -0.6f, 1e-4);
    EXPECT_NEAR(controller().huba1->transform().local_position().y, -0.3f, 1e-4);
    EXPECT_NEAR(controller().lerp_oko_x, 0.5f, 1e-4);
}

TEST_F(Face, PupilsStareInsideTheRadiusAndRelaxBeyondTheBand) {
    json target = {{"name", "cumil"},
                   {"components", json::array({{{"type", "cumil_skript"}, {"polomer", 5}}})}};
    build(json::array({flat_ground(), target, player({0, 1.1f})}));
    settle();
    engine::SceneObject& t = *scene().find("cumil");
    auto place = [&](float distance) {
        // The distance is measured straight up from the first eye, hence the expected angle of 90.
        t.transform().set_position(controller().oko1->transform().position2() + engine::Vec2{0, distance});
    };
    place(4);
    seconds(1.5);
    EXPECT_NEAR(pupil(), 90, 1) << "a target above within the radius";
    place(5.5);
    seconds(1.5);
    EXPECT_NEAR(pupil(), 90, 1) << "inside the one-unit band nothing moves";
    place(6.5);
    seconds(0.3);
    const float relaxing = pupil();
    EXPECT_LT(relaxing, 89);
    EXPECT_GT(relaxing, 45) << "returning at a fifth of the rate";
    seconds(4);
    EXPECT_NEAR(pupil(), 0, 2);
}

TEST_F(Face, FrownZoneIgnoresTheFirstSecond) {
    auto zone = [](float x) {
        return json{
            {"name", "mracivec"},
            {"position", {x, 1}},
            {"components", json::array({{{"type", "BoxCollider"}, {"size", {2, 3}}, {"trigger", true}},
                                        {{"type", "mracivec_skript"}, {"zaciatky_mien", {"SoftBody"}}}})}};
    };
    build(json::array({flat_ground(), zone(0), player({0, 1.1f})}));
    seconds(1.5);
    EXPECT_FALSE(controller().mracenie) << "entered in the first second";
    // The zone spans x from 5 to 7, out of the waiting blob's reach, so it is entered only after
    // the key goes down at 1.2 s.
    build(json::array({flat_ground(), zone(6), player({0, 1.1f})}));
    seconds(1.2);
    key(engine::Key::right, true);
    seconds(1.0);
    EXPECT_TRUE(controller().mracenie);
    EXPECT_TRUE(controller().huba3->active_self());
    EXPECT_FALSE(controller().huba1->active_self());
}

}  // namespace
