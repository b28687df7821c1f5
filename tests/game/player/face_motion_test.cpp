/*
 * Checks the face arithmetic on bare numbers, with no engine running. A test keeps x and y itself,
 * fm::step changes them in place, and eye_position and mouth_position turn them into offsets.
 * Without steering x comes to rest at 0.5.
 */
#include <gtest/gtest.h>

#include "game/player/face_motion.hpp"

namespace fm = game::face_motion;

namespace {
constexpr float kStep = 0.02f;
}

TEST(FaceMotion, SteeringSlidesTheFaceWithinATenthOfASecond) {
    float x = 0.5f, y = 0;
    // Five steps of 0.02 s carry x over 0.5, so steering moves it at 5 per second.
    for (int i = 0; i < 5; ++i) fm::step(x, y, 1, 0, kStep);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(fm::eye_position(x, y).x, 0.6f);
    EXPECT_FLOAT_EQ(fm::mouth_position(x, y).x, 0.6f);
}

TEST(FaceMotion, ReleasedFaceSnapsInsideTheBandAndDriftsOutsideIt) {
    float x = 0.58f, y = 0;
    fm::step(x, y, 0, 0, kStep);
    EXPECT_FLOAT_EQ(x, 0.5f);

    x = 1.0f;
    int steps = 0;
    while (x != 0.5f && steps < 100) {
        fm::step(x, y, 0, 0, kStep);
        ++steps;
    }
    // 0.4 of drift at 2 per second is 0.2 s (10 steps) before the band, then one snap.
    EXPECT_EQ(steps, 11);
}

TEST(FaceMotion, PressingDownLowersEyesMoreThanMouths) {
    float x = 0.5f, y = 0;
    for (int i = 0; i < 20; ++i) fm::step(x, y, 0, -1, kStep);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(fm::eye_position(x, y).y, -0.6f);
    EXPECT_FLOAT_EQ(fm::mouth_position(x, y).y, -0.3f);
    fm::step(x, y, 0, 0, kStep);
    // Released y falls by 5 per second, faster than the sideways drift of 2.
    EXPECT_FLOAT_EQ(y, 0.9f);
}

TEST(FaceMotion, PupilTurnsTheShortWayRound) {
    // From 350 towards 10 is 20 degrees forward, not 340 back.
    EXPECT_NEAR(fm::turn_towards(350, 10, 0.5f), 0, 1e-4);
    // The result is not wrapped: halfway from 370 to 350 is 360.
    EXPECT_NEAR(fm::turn_towards(10, 350, 0.5f), 360, 1e-4);
    EXPECT_NEAR(fm::turn_towards(90, 180, 1), 180, 1e-4);
}
