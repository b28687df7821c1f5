#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/core/math.hpp"

using engine::fmod_exact;

namespace {

void expect_same_bits(float x, float y) {
    const float want = std::fmod(x, y), got = fmod_exact(x, y);
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << x << " mod " << y;
    else
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want))
            << x << " mod " << y << ": " << got << " instead of " << want;
}

}  // namespace

// Animation times and angles are wrapped with it every frame, and replays must not move a bit.
TEST(MathTest, FmodExactGivesStdFmodsBitsEverywhere) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float edges[][2] = {
        {0, 1},      {-0.0f, 1},   {720, 360},  {-720, 360}, {359.99997f, 360}, {360.00003f, 360}, {-1, 360},
        {1e-30f, 3}, {5, 0},       {5, -3},     {-5, -3},    {inf, 2},          {2, inf},          {nan, 2},
        {2, nan},    {3e8f, 1.1f}, {2.7e8f, 1}, {1e30f, 7},  {0.3f, 0.1f},      {1, 0.1f},
    };
    for (const auto& e : edges) expect_same_bits(e[0], e[1]);
    // Just below, at and above whole multiples, where a quotient rounded across a whole number would
    // show.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> length(0.01f, 400.0f), count(0, 5e5f);
    for (int i = 0; i < 20000; ++i) {
        const float y = length(rng);
        const float x = std::round(count(rng)) * y;
        for (float v : {std::nextafter(x, 0.0f), x, std::nextafter(x, inf)}) {
            expect_same_bits(v, y);
            expect_same_bits(-v, y);
        }
    }
}
