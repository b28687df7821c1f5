/*
 * Checks two functions that work one after the other: landing_tilt_angle turns a surface normal
 * into a body angle, and neklop_allows_tilt decides from that angle, the normal and the sides
 * flagged on a block whether the tilt may happen. Both are tried on tables of cases, without a
 * scene. Angles are in degrees, positive counter-clockwise.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/landing_tilt.hpp"
#include "game/zones/neklop.hpp"

using engine::Vec2;
using game::landing_tilt_angle;
using game::neklop;
using game::neklop_allows_tilt;

TEST(LandingTilt, AngleTurnsBodyUpOntoNormal) {
    struct Case {
        Vec2 normal;
        float uhol;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {{{0, 1}, 0},
                          {{1, 0}, -90},
                          {{-1, 0}, 90},
                          {{0, -1}, -180},
                          {{-0.5f, 0.8660254f}, 30},
                          {{0.5f, 0.8660254f}, -30},
                          {{s, -s}, -135},
                          {{-s, -s}, 135}};
    for (const Case& c : cases) {
        // Only this check pins the sign: for a normal straight down, 180 would turn the body the
        // same way as -180.
        EXPECT_NEAR(landing_tilt_angle(c.normal), c.uhol, 1e-3) << c.normal.x << "," << c.normal.y;
        // Whatever the sign juggling, the result must turn (0, 1) onto the normal.
        Vec2 up = engine::rotate({0, 1}, landing_tilt_angle(c.normal));
        EXPECT_NEAR(up.x, c.normal.x, 1e-4);
        EXPECT_NEAR(up.y, c.normal.y, 1e-4);
    }
}

TEST(LandingTilt, NeklopSidesForbidTheirFaces) {
    struct Case {
        bool bottom, left, right, top;
        Vec2 normal;
        bool allowed;
    };
    const Case cases[] = {
        {false, false, false, false, {0, 1}, true},
        {false, false, false, true, {0, 1}, false},   // top face
        {false, false, false, true, {1, 0}, false},   // horizontal normal: sign(0) is positive
        {false, false, false, true, {0, -1}, true},   // the underside is not the top
        {true, false, false, false, {0, -1}, false},  // ceiling under the block
        {true, false, false, false, {0, 1}, true},
        {false, false, true, false, {1, 0}, false},  // right face: -90
        {false, false, true, false, {-1, 0}, true},
        {false, true, false, false, {-1, 0}, false},  // left face: +90
        {false, true, false, false, {1, 0}, true},
    };
    for (const Case& c : cases) {
        neklop sides;
        sides.ignore_bottom = c.bottom;
        sides.ignore_left = c.left;
        sides.ignore_right = c.right;
        sides.ignore_top = c.top;
        // With only ignore_right set, normal (1, 0) gives -90 and is refused, while (-1, 0) gives
        // +90 and is allowed. The block's flags are all written above, so its defaults play no
        // part.
        float uhol = landing_tilt_angle(c.normal);
        EXPECT_EQ(neklop_allows_tilt(sides, uhol, c.normal), c.allowed) << c.normal.x << "," << c.normal.y;
    }
}
