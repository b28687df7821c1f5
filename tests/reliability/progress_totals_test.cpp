// Found by fuzzing the stored progress arrays: entries read from a hand-edited or damaged store can be
// as large as an int holds, and the map's totals summed them in int (signed overflow).
#include <gtest/gtest.h>

#include <climits>

#include "game/menu/_menu.hpp"

namespace {

class ProgressTotals : public ::testing::Test {
  protected:
    void TearDown() override { game::_menu::reset_class_state(); }
};

TEST_F(ProgressTotals, HugeStoredEntriesSumWithoutOverflow) {
    game::_menu::pole_score.assign(game::_menu::kLevels, INT_MAX);
    game::_menu::pole_hviezdy.assign(game::_menu::kLevels, INT_MIN);
    EXPECT_EQ(game::_menu::total_score(), INT_MAX);
    EXPECT_EQ(game::_menu::total_stars(), INT_MIN);
}

}  // namespace
