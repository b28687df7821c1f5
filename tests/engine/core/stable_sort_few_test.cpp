#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/stable_sort_few.hpp"

// Equal keys keep their order, as with std::stable_sort, which the frame-by-frame users replaced.
TEST(StableSortFewTest, GivesWhatStdStableSortGives) {
    std::mt19937 rng(3);
    for (int size : {0, 1, 2, 5, 17, 40}) {
        std::vector<std::pair<int, int>> items;  // key, original place
        for (int i = 0; i < size; ++i) items.push_back({int(rng() % 4), i});
        auto want = items;
        const auto by_key = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::stable_sort(want.begin(), want.end(), by_key);
        engine::stable_sort_few(items.begin(), items.end(), by_key);
        EXPECT_EQ(items, want) << size;
    }
}
