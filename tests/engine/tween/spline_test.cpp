// Catmull-Rom routes: where the curve goes, how it is spaced, and moving objects along it.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/tween/spline.hpp"
#include "tween_fixture.hpp"

using engine::Spline;
using engine::Vec3;
namespace tween = engine::tween;
using tween_test::TweenTest;

namespace {

// A route with very uneven gaps and a sharp corner, its ends doubled as end controls.
const std::vector<Vec3> kPoints = {{0, 0, 0}, {1, 0, 0}, {1.2f, 0.5f, 0}, {8, 3, 0}, {9, -2, 0}};
// Uneven gaps but gentle bends, so that steps a frame apart are nearly straight.
const std::vector<Vec3> kGentle = {{0, 0, 0}, {2, 1, 0}, {3, 1, 0}, {7, -1, 0}, {8, 0, 0}};

// Turns {a, b, c} into {a, a, b, c, c}. The spline uses its first and last entries as controls, so
// without the copies the curve would run from b to b. The vector is taken by value so that the
// shared constants stay unchanged, and insert and push_back are required to cope with an argument
// that refers into the vector itself.
std::vector<Vec3> doubled_ends(std::vector<Vec3> points) {
    points.insert(points.begin(), points.front());
    points.push_back(points.back());
    return points;
}

float distance3(Vec3 a, Vec3 b) {
    return (a - b).length();
}

// Arc lengths between equally spaced progress samples, each measured along the curve in fine steps.
std::vector<float> step_lengths(const Spline& s, int steps) {
    // Each step is summed from 50 short chords. A single chord would cut across the sharp corner
    // and make that step look too short.
    constexpr int kFine = 50;
    std::vector<float> out;
    for (int i = 0; i < steps; ++i) {
        float arc = 0;
        for (int j = 0; j < kFine; ++j) {
            // With 200 steps, i = 3 and j = 25, a is 3.5 / 200 = 0.0175 and b lies 1/10000 of the
            // route further on.
            float a = (i + float(j) / kFine) / steps, b = (i + float(j + 1) / kFine) / steps;
            arc += distance3(s.point(a), s.point(b));
        }
        out.push_back(arc);
    }
    return out;
}

TEST(Spline, RunsFromTheSecondEntryToTheLastButOneThroughEveryPointBetween) {
    Spline s(doubled_ends(kPoints));
    EXPECT_LT(distance3(s.point(0), kPoints.front()), 1e-5f);
    EXPECT_LT(distance3(s.point(1), kPoints.back()), 1e-5f);
    // Runs over the interior points; the two ends are checked above.
    for (std::size_t k = 1; k + 1 < kPoints.size(); ++k) {
        // The progress at which the curve meets an interior point depends on arc length, so the
        // nearest of 20001 samples is searched for. The straight gaps add up to about 13.9, which
        // puts samples roughly 0.0007 apart, well within the tolerance of 0.002.
        float closest = std::numeric_limits<float>::max();
        for (int i = 0; i <= 20000; ++i)
            closest = std::min(closest, distance3(s.point(i / 20000.0f), kPoints[k]));
        EXPECT_LT(closest, 2e-3f) << "interior point " << k;
    }
}

TEST(Spline, LengthSpacingGivesEqualStepsSegmentSpacingDoesNot) {
    // Equal steps are expected without naming a spacing, so this also pins length spacing as the
    // default.
    Spline by_length(doubled_ends(kPoints));
    auto steps = step_lengths(by_length, 200);
    float expected = by_length.length() / 200;
    for (float step : steps) EXPECT_NEAR(step, expected, expected * 0.02f);

    Spline by_segment(doubled_ends(kPoints), Spline::Spacing::by_segment);
    auto uneven = step_lengths(by_segment, 200);
    // The gaps range from about 0.54 to 7.2. Giving each segment the same share of progress makes
    // the steps on the long one many times larger, so a factor of 5 leaves plenty of room.
    EXPECT_GT(*std::max_element(uneven.begin(), uneven.end()),
              5 * *std::min_element(uneven.begin(), uneven.end()));
    // Spacing changes how progress maps to the curve and not the curve itself, so both lengths
    // agree.
    EXPECT_NEAR(by_segment.length(), by_length.length(), 1e-4f);
}

TEST(Spline, StraightRouteLengthIsTheDistance) {
    // The gaps of 2, 1 and 4 are uneven on purpose. Half the length is x = 3.5, while the middle
    // of the second segment would lie near 2.5.
    Spline s(doubled_ends({{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {7, 0, 0}}));
    EXPECT_NEAR(s.length(), 7, 1e-3f);
    EXPECT_NEAR(s.point(0.5f).x, 3.5f, 1e-3f);
    EXPECT_NEAR(s.direction(0.5f).x, 1, 1e-5f);
}

TEST(Spline, NeedsItsEndControls) {
    // Three entries are one short: a Catmull-Rom segment is shaped by four.
    EXPECT_THROW(Spline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), std::invalid_argument);
}

TEST_F(TweenTest, LinearSplineMoveKeepsAConstantSpeed) {
    auto& parent = make("path");
    // The offset parent shows that the route is read in the parent's space. Were it taken as world
    // positions, the local end position checked below would be off by 100.
    parent.transform().set_local_position(Vec3{100, 0, 0});
    auto& mover = scene().create_object("mover", &parent);
    bool done = false;
    tween::move_spline(mover, Spline(doubled_ends(kGentle)), 2).on_complete([&] { done = true; });
    std::vector<float> steps;
    Vec3 last = kGentle.front();
    // 120 frames of 1/60 s are exactly the 2 s of the move, so the completion must have run by the
    // end of the loop.
    for (int f = 0; f < 120; ++f) {
        frames(1);
        Vec3 now = mover.transform().local_position();
        steps.push_back(distance3(now, last));
        last = now;
    }
    EXPECT_TRUE(done);
    EXPECT_LT(distance3(mover.transform().local_position(), kGentle.back()), 1e-4f);
    auto [low, high] = std::minmax_element(steps.begin(), steps.end());
    // The fastest frame may be at most 3 % longer than the slowest, which leaves room for chords
    // across the bends.
    EXPECT_LT(*high / *low, 1.03f);
}

TEST_F(TweenTest, SplineMoveCanTurnAlongThePathBothWays) {
    auto& o = make();
    // One ping-pong is a trip down and a trip back, 1 s each.
    tween::move_spline(o, Spline(doubled_ends({{0, 0, 0}, {0, -5, 0}})), 1).orient_to_path().ping_pong(1);
    run_for(0.5);
    EXPECT_NEAR(o.transform().rotation(), 270, 1e-3);  // heading down
    // At 1.5 s the object is halfway back, so the position equals the one at 0.5 s and just the
    // heading has turned round.
    run_for(1);
    EXPECT_NEAR(o.transform().rotation(), 90, 1e-3);  // heading back up
    EXPECT_NEAR(o.transform().local_position().y, -2.5f, 1e-3);

    auto& still = make("still");
    still.transform().set_local_rotation(45);
    tween::move_spline(still, Spline(doubled_ends({{0, 0, 0}, {3, 3, 0}})), 1);
    run_for(0.5);
    EXPECT_EQ(still.transform().local_rotation(), 45);
}

}  // namespace
