#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "game/level/level_world.hpp"
#include "game/movers/kamen_skript.hpp"

using test_support::LevelWorld;

namespace {

class ChasingStonesLevel : public LevelWorld {
  protected:
    std::map<std::string, float> stone_xs() {
        std::map<std::string, float> xs;
        for (auto* stone : scene().find_components<game::kamen_skript>())
            xs[stone->object().name()] = stone->transform().position().x;
        return xs;
    }
};

}  // namespace

// A chaser rolls towards the blob wherever it is, so one left free from the start would be down a pit
// long before the blob came by.
TEST_F(ChasingStonesLevel, EveryChaserWaitsWhereItIsPlacedWhileTheBlobIsAway) {
    open("level007");
    frames(1);
    const auto placed = stone_xs();
    ASSERT_EQ(placed.size(), 5u);
    seconds(10);
    for (const auto& [name, x] : stone_xs()) EXPECT_NEAR(x, placed.at(name), 0.01) << name;
}

TEST_F(ChasingStonesLevel, TheFirstChaserRollsTowardsTheBlobOnceItsSwitchIsPressed) {
    open("level007");
    frames(1);
    const float placed = stone_xs().at("kamen1");
    key(engine::Key::right, true);
    seconds(2.4);
    EXPECT_LT(stone_xs().at("kamen1"), placed - 1);
}
