/*
 * Calls engine::ease with fixed progress values and compares the results with hand-worked numbers.
 * One test walks a table of curves and checks both ends, the middle and progress outside 0 to 1.
 * The other samples a few curves finely through lowest() and highest() to see how far they leave
 * that range.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/ease.hpp"

using engine::Ease;

namespace {

struct CurveCase {
    Ease curve;
    float at_half;
};

// Values at t = 0.5 worked out by hand from each curve's formula.
const CurveCase kCurves[] = {
    {Ease::linear, 0.5f},         {Ease::in_sine, 0.2928932f},    {Ease::out_sine, 0.7071068f},
    {Ease::in_out_sine, 0.5f},    {Ease::in_quad, 0.25f},         {Ease::out_quad, 0.75f},
    {Ease::in_out_quad, 0.5f},    {Ease::in_cubic, 0.125f},       {Ease::out_cubic, 0.875f},
    {Ease::in_out_cubic, 0.5f},   {Ease::in_quart, 0.0625f},      {Ease::out_quart, 0.9375f},
    {Ease::in_out_quart, 0.5f},   {Ease::in_quint, 0.03125f},     {Ease::out_quint, 0.96875f},
    {Ease::in_out_quint, 0.5f},   {Ease::in_expo, 0.03125f},      {Ease::out_expo, 0.96875f},
    {Ease::in_out_expo, 0.5f},    {Ease::in_circ, 0.1339746f},    {Ease::out_circ, 0.8660254f},
    {Ease::in_out_circ, 0.5f},    {Ease::in_back, -0.0876975f},   {Ease::out_back, 1.0876975f},
    {Ease::in_out_back, 0.5f},    {Ease::in_elastic, -0.015625f}, {Ease::out_elastic, 1.015625f},
    {Ease::in_out_elastic, 0.5f}, {Ease::in_bounce, 0.234375f},   {Ease::out_bounce, 0.765625f},
    {Ease::in_out_bounce, 0.5f},
};

// The ends are compared exactly because a finished tween must land on its target with no rounding
// left over. The middle gets a tolerance of 1e-5, since sines, roots and powers round.
TEST(Ease, EndsAreExactAndMiddleMatchesTheCurve) {
    for (const auto& c : kCurves) {
        // A failure prints the curve's integer value, which is its position in Ease unless the
        // enum assigns its own numbers.
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_EQ(engine::ease(c.curve, 0.0f), 0.0f);
        EXPECT_EQ(engine::ease(c.curve, 1.0f), 1.0f);
        EXPECT_NEAR(engine::ease(c.curve, 0.5f), c.at_half, 1e-5f);
        // Out of range progress is held at the ends.
        EXPECT_EQ(engine::ease(c.curve, -0.5f), 0.0f);
        EXPECT_EQ(engine::ease(c.curve, 1.5f), 1.0f);
    }
}

// Smallest of 1001 evenly spaced samples. The search starts at 0, so a curve that stays at or
// above 0 gives exactly 0.
float lowest(Ease curve) {
    float v = 0;
    for (int i = 0; i <= 1000; ++i) v = std::min(v, engine::ease(curve, i / 1000.0f));
    return v;
}
// Mirror of lowest(): the search starts at 1, so the result is 1 unless some sample goes above it.
float highest(Ease curve) {
    float v = 1;
    for (int i = 0; i <= 1000; ++i) v = std::max(v, engine::ease(curve, i / 1000.0f));
    return v;
}

TEST(Ease, BackAndElasticOvershootBounceDoesNot) {
    // The value at half time is about -0.0877, so this bound can be met only by samples away from
    // the middle.
    EXPECT_LT(lowest(Ease::in_back), -0.09f);  // the wind-up dips about 10 % below the start
    EXPECT_GT(highest(Ease::out_back), 1.09f);
    EXPECT_LT(lowest(Ease::in_out_back), -0.04f);  // half the swing: each half is the curve at double speed
    EXPECT_GT(highest(Ease::in_out_back), 1.04f);
    EXPECT_LT(lowest(Ease::in_elastic), -0.35f);
    EXPECT_GT(highest(Ease::out_elastic), 1.35f);
    // Exact equality is meant here: one sample below 0 would replace the starting value.
    EXPECT_EQ(lowest(Ease::out_bounce), 0.0f);
    EXPECT_EQ(highest(Ease::out_bounce), 1.0f);
}

}  // namespace
