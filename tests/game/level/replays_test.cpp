#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_run.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "game/level/replay_runner.hpp"
#include "game/player/ovladanie_skript.hpp"

using test_support::ReplayOutcome;

namespace {

class Replays : public test_support::ReplayRunTest {};

class LevelReplays : public test_support::ReplayRunTest, public ::testing::WithParamInterface<const char*> {};
class DeathReplays : public test_support::ReplayRunTest, public ::testing::WithParamInterface<const char*> {};

// A replay's file name without ".json".
std::string replay_test_name(const ::testing::TestParamInfo<const char*>& info) {
    const std::string name = info.param;
    return name.substr(0, name.find('.'));
}

}  // namespace

// Recorded runs stay valid while the levels and the physics stay as they are; re-record them when
// either changes.
TEST_P(LevelReplays, FinishTheLevelWithTheStarWithoutADeath) {
    const ReplayOutcome outcome = play_replay(test_support::replay_file(GetParam()));
    EXPECT_TRUE(outcome.expected) << outcome.line << ", furthest x " << outcome.furthest_x;
    EXPECT_EQ(outcome.stars, 1);
    EXPECT_EQ(outcome.deaths, 0);
    EXPECT_GE(outcome.score, 15);
}

INSTANTIATE_TEST_SUITE_P(Goal, LevelReplays,
                         ::testing::Values("level001_goal.json", "level002_goal.json", "level006_goal.json"),
                         replay_test_name);

// Level 2 dies on its spikes, level 6 in the pit its one-time ride crosses.
TEST_P(DeathReplays, ADeathRestartsAtTheCheckpointWithTheBankedScoreAndTheLevelIsStillFinished) {
    const ReplayOutcome outcome = play_replay(test_support::replay_file(GetParam()));
    EXPECT_EQ(outcome.deaths, 1);
    EXPECT_GT(outcome.banked_at_death, 0);
    EXPECT_EQ(outcome.score_after_restart, outcome.banked_at_death);
    EXPECT_TRUE(outcome.expected) << outcome.line << ", furthest x " << outcome.furthest_x;
}

INSTANTIATE_TEST_SUITE_P(Death, DeathReplays, ::testing::Values("level002_death.json", "level006_death.json"),
                         replay_test_name);

TEST_F(Replays, ARecordingWithKeysAndTouchesReplaysToTheSameState) {
    const std::string recording = ::testing::TempDir() + "/keys-and-touches.json";
    app::Options live;
    live.scene = "level001";
    live.record = recording;
    live.frames = 300;
    bool jump_pressed = false;
    const auto played = run(live, [&](app::GameRun& run) {
        jump_pressed |= game::ovladanie_skript::up;
        auto& input = *engine_->system<engine::InputSystem>();
        const int frame = run.frames_run();
        if (frame == 0) input.inject(engine::KeyEvent{engine::Key::right, true});
        // A finger on the jump button, sliding a little while it is held.
        const engine::SceneObject* up = engine_->scene().find_path("Main Camera/ovladanie/up_btn");
        ASSERT_NE(up, nullptr);
        const engine::Vec2 at =
            engine::Camera::main(engine_->scene())->world_to_screen(up->transform().position()).xy();
        if (frame == 120) input.inject(engine::FingerEvent{7, engine::FingerAction::down, at});
        if (frame == 125)
            input.inject(engine::FingerEvent{7, engine::FingerAction::move, at + engine::Vec2{3, 2}});
        if (frame == 135)
            input.inject(engine::FingerEvent{7, engine::FingerAction::up, at + engine::Vec2{3, 2}});
        if (frame == 200) input.inject(engine::KeyEvent{engine::Key::right, false});
    });
    EXPECT_TRUE(jump_pressed) << "the finger pressed the jump button";
    const engine::Replay recorded = engine::read_replay(recording);
    EXPECT_EQ(recorded.scene, "level001");
    EXPECT_EQ(recorded.frames.size(), 5u) << "every applied event, in its frame";

    start_afresh();
    app::Options replay;
    replay.replay = recording;
    replay.frames = 300;
    const auto replayed = run(replay);
    EXPECT_EQ(test_support::first_difference(played.dump, replayed.dump), "");
    std::filesystem::remove(recording);
}
