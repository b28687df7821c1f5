/*
 * Runs the packer over a table of sprite size lists and checks rules that any good layout must
 * meet, not exact coordinates, so the placement strategy can change without new expected values.
 * Each list is packed twice to show that the result depends on the input alone. A separate test
 * lowers the size limit to 256 and checks both sides of the point where sprites stop fitting.
 */
#include "skyline_packer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace atlas {
namespace {

constexpr int kBorder = 1;
constexpr int kGap = 2;

// Being clear of each other on one axis is enough. With border 1 and gap 2 the margin is 4, so a
// 64 wide rect at x 3 ends at 67 and its right neighbour may start at 71 but not at 70.
bool apart(const PackRect& a, const PackRect& b) {
    // Each rect's reserved cell is its border plus the gap; cells must not touch.
    const int margin = 2 * kBorder + kGap;
    return a.x + a.width + margin <= b.x || b.x + b.width + margin <= a.x || a.y + a.height + margin <= b.y ||
           b.y + b.height + margin <= a.y;
}

struct PackCase {
    const char* name;
    std::vector<PackSize> sizes;
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const PackCase& c, std::ostream* out) {
    *out << c.name;
}

class SkylinePackerTest : public testing::TestWithParam<PackCase> {};

TEST_P(SkylinePackerTest, PlacesEverySpriteInsideTheAtlasApartFromTheOthers) {
    const SkylinePacker packer(kBorder, kGap, 4096);
    const std::vector<PackSize>& sizes = GetParam().sizes;
    const auto result = packer.pack(sizes);
    // The assertions stop the test here because the lines below dereference the result and index
    // both lists with the same i.
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rects.size(), sizes.size());
    EXPECT_EQ(result->atlas_width & (result->atlas_width - 1), 0) << "width is a power of two";
    EXPECT_EQ(result->atlas_height % 4, 0);
    long used_area = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PackRect& r = result->rects[i];
        EXPECT_EQ(r.width, sizes[i].width);
        EXPECT_EQ(r.height, sizes[i].height);
        // A sprite's own pixels start behind the outer gap and its border, so 3 is the smallest
        // coordinate on either axis.
        EXPECT_GE(r.x, kGap + kBorder);
        EXPECT_GE(r.y, kGap + kBorder);
        EXPECT_LE(r.x + r.width + kBorder + kGap, result->atlas_width);
        EXPECT_LE(r.y + r.height + kBorder + kGap, result->atlas_height);
        // Comparing only with earlier rects covers each pair once.
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(apart(r, result->rects[j])) << i << " touches " << j;
        used_area += static_cast<long>(r.width) * r.height;
    }
    // The layout is not wasteful: the sprites cover at least a third of the atlas.
    EXPECT_GT(3 * used_area, static_cast<long>(result->atlas_width) * result->atlas_height);
    // Same input, same layout.
    const auto again = packer.pack(sizes);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(again->rects[i].x, result->rects[i].x);
        EXPECT_EQ(again->rects[i].y, result->rects[i].y);
    }
}

// The last argument turns the case name into the test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SkylinePackerTest,
    testing::Values(PackCase{"one", {{64, 64}}},
                    PackCase{"equal_squares", std::vector<PackSize>(20, PackSize{64, 64})},
                    PackCase{"one_tall_many_small",
                             {{192, 256}, {64, 64}, {64, 64}, {96, 96}, {32, 16}, {16, 32}}},
                    PackCase{"wide_and_flat", {{512, 64}, {512, 64}, {256, 96}, {96, 96}, {512, 384}}},
                    PackCase{"mixed",
                             {{128, 192},
                              {192, 192},
                              {128, 128},
                              {128, 96},
                              {64, 64},
                              {96, 96},
                              {64, 64},
                              {64, 64},
                              {128, 192},
                              {7, 5},
                              {1, 1}}}),
    [](const testing::TestParamInfo<PackCase>& info) { return info.param.name; });

TEST(SkylinePacker, RefusesWhatCannotFit) {
    const SkylinePacker packer(kBorder, kGap, 256);
    EXPECT_FALSE(packer.pack({{256, 16}}));  // wider than the atlas once border and gap are added
    // Two sprites of 120 in a row need 3 + 120 + 4 + 120 + 3 = 250, a third would need 374. So 256
    // by 256 holds four, and the fifth must be refused.
    EXPECT_FALSE(packer.pack(std::vector<PackSize>(5, PackSize{120, 120})));
    EXPECT_TRUE(packer.pack(std::vector<PackSize>(4, PackSize{120, 120})));
}

}  // namespace
}  // namespace atlas
