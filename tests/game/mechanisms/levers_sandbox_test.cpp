// The levers' sandbox run: its replay knocks every lever over both ways and still reaches the goal.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/game_run.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/level/replay_runner.hpp"
#include "game/mechanisms/lever.hpp"

namespace {

class LeversSandbox : public test_support::ReplayRunTest {};

TEST_F(LeversSandbox, ReplayKnocksEveryLeverBothWays) {
    app::Options options;
    options.replay = test_support::replay_file("sandbox_levers.json");
    options.expect = app::Expected::goal;
    expect_error("hrana_levelka= 0 => neukladam");
    // Changes of side are counted per lever and per direction, because a total could hide a lever
    // that only went one way.
    std::array<int, 6> to_plus{}, to_minus{};
    std::array<float, 6> last{};
    const auto outcome = run(options, [&](app::GameRun&) {
        for (int i = 0; i < 6; ++i) {
            engine::SceneObject* paka = engine_->scene().find("paka0" + std::to_string(i + 1));
            // A lever that the scene does not hold at this moment is skipped and keeps its last
            // reading.
            if (!paka) continue;
            const float side = paka->get_component<game::lever>()->smer_paky_zaloha;
            // A last value of 0 means no side was seen yet, so the first reading is not a flip.
            // Readings 0, 1, -1, 1 give one flip to minus and one to plus.
            if (last[i] != 0 && side > last[i]) ++to_plus[i];
            if (last[i] != 0 && side < last[i]) ++to_minus[i];
            last[i] = side;
        }
    });
    EXPECT_TRUE(outcome.expected) << outcome.line;
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(to_plus[i], 1) << "lever 0" << i + 1;
        EXPECT_GE(to_minus[i], 1) << "lever 0" << i + 1;
    }
}

}  // namespace
