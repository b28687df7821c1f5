#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "app/game_run.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/softbody/soft_body.hpp"
#include "game/level/replay_runner.hpp"
#include "game/player/move_controller.hpp"
#include "game/player/ovladanie_skript.hpp"
#include "game/sound/PlaySound.hpp"

using test_support::ReplayOutcome;

namespace {

class Replays : public test_support::ReplayRunTest {};

class LevelReplays : public test_support::ReplayRunTest, public ::testing::WithParamInterface<const char*> {};
class DeathReplays : public test_support::ReplayRunTest, public ::testing::WithParamInterface<const char*> {};

// A replay file's name without ".json".
std::string test_name(const ::testing::TestParamInfo<const char*>& info) {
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
                         ::testing::Values("level001_goal.json", "level002_goal.json", "level003_goal.json",
                                           "level004_goal.json", "level005_goal.json", "level006_goal.json",
                                           "level007_goal.json"),
                         test_name);

TEST_P(DeathReplays, ADeathRestartsAtTheCheckpointWithTheBankedScoreAndTheLevelIsStillFinished) {
    const ReplayOutcome outcome = play_replay(test_support::replay_file(GetParam()));
    EXPECT_EQ(outcome.deaths, 1);
    EXPECT_GT(outcome.banked_at_death, 0);
    EXPECT_EQ(outcome.score_after_restart, outcome.banked_at_death);
    EXPECT_TRUE(outcome.expected) << outcome.line << ", furthest x " << outcome.furthest_x;
}

// Level 2 dies on the spikes, level 3 in the bridge's pit, level 7 in the pit under the star.
INSTANTIATE_TEST_SUITE_P(Death, DeathReplays,
                         ::testing::Values("level002_death.json", "level003_death.json",
                                           "level007_death.json"),
                         test_name);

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

// The switches sandbox's run presses every switch in turn: each one's target is seen to move.
TEST_F(Replays, TheSwitchesSandboxRunPressesEverySwitch) {
    app::Options options;
    options.replay = test_support::replay_file("sandbox_switches.json");
    options.frames = 1100;
    // How far each target got from where it started: units moved, or eighths of a turn.
    std::map<std::string, float> start, rise;
    const char* targets[] = {"plosina01", "mlyn02", "bedna03", "posuvac04", "vytah05"};
    run(options, [&](app::GameRun&) {
        for (const char* path : targets) {
            const engine::SceneObject* target = engine::Engine::current().scene().find_path(path);
            if (!target) continue;
            const engine::Vec2 at = target->transform().position2();
            const float mark = at.x + at.y + target->transform().rotation() / 45;
            if (!start.count(path)) start[path] = mark;
            rise[path] = std::max(rise[path], std::abs(mark - start[path]));
        }
    });
    for (const char* path : targets) EXPECT_GT(rise[path], 1) << path << " never moved";
}

// The water sandbox's run rolls slowly into water, dives in fast off a ledge, jumps out fast: every
// kind of crossing is heard (or not) as it should be, and the crates float at their densities' depths.
TEST_F(Replays, TheWaterSandboxRunCrossesTheSurfaceSlowAndFast) {
    app::Options options;
    options.replay = test_support::replay_file("sandbox_water.json");
    options.expect = app::Expected::goal;
    expect_error("hrana_levelka= 0 => neukladam");  // a sandbox's goal saves no progress
    int quiet_entries = 0;
    std::map<std::string, int> heard;
    bool was_in = false;
    std::map<std::string, bool> was_playing;
    // Crates, by name, with the share of their water's density they are made of: the share of their
    // height under the surface, averaged once they have fallen in (the light one bobs for long).
    const std::map<std::string, float> crates = {
        {"bedna_splash_lahka", 0.25f}, {"bedna_splash_stredna", 0.5f}, {"bedna_splash_tazka", 0.8f}};
    std::map<std::string, float> submerged;
    int averaged = 0;
    run(options, [&](app::GameRun& game_run) {
        const engine::Scene& scene = engine::Engine::current().scene();
        if (game_run.frames_run() >= 240 && scene.find("voda_bedny")) {
            const float surface = scene.find("voda_bedny")->transform().position2().y;
            for (const auto& [name, share] : crates)
                submerged[name] += (surface - (scene.find(name)->transform().position2().y - 0.64f)) / 1.28f;
            ++averaged;
        }
        const engine::SoftBody* jelly = game::move_controller::jelly.get();
        if (!jelly) return;
        auto& sounds = *jelly->object().find("gramec")->get_component<game::PlaySound>();
        bool splashed = false;
        for (const char* channel : {"splash1", "splash2", "under_water"}) {
            const bool playing = sounds.is_playing(channel);
            if (playing && !was_playing[channel]) {
                ++heard[channel];
                splashed |= channel != std::string("under_water");
            }
            was_playing[channel] = playing;
        }
        if (game::move_controller::vo_vode && !was_in && !splashed) ++quiet_entries;
        was_in = game::move_controller::vo_vode;
    });
    EXPECT_GE(quiet_entries, 1) << "a slow entry makes no splash";
    EXPECT_GE(heard["splash1"], 1) << "the dive off the ledge";
    EXPECT_GE(heard["splash2"], 1) << "the jump out of the shallow pool";
    EXPECT_GE(heard["under_water"], 1) << "deep after the dive";

    // Upright crates (their rotation is held) float as deep as their share of the water's density; the
    // stone lies on the bottom.
    ASSERT_GT(averaged, 100);
    for (const auto& [name, share] : crates) EXPECT_NEAR(submerged[name] / averaged, share, 0.05f) << name;
    const engine::Scene& scene = engine::Engine::current().scene();
    EXPECT_LT(scene.find("kamen_splash")->transform().position2().y, -4) << "the stone sinks";
}
