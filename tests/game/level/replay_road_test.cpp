// The road through the game's scenes, menu -> map -> level 1 -> results -> map, played live with
// clicks and the level's recorded run, recorded, and played back twice: the three runs end in the
// same state, so replays are frame-exact across scene swaps and background loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "app/game_run.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/replay.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_game.hpp"
#include "game/level/replay_runner.hpp"
#include "game/menu/_menu.hpp"

namespace {

// The centre of an interface element on the screen (pixels, origin bottom-left).
engine::Vec2 screen_point(const engine::SceneObject& element) {
    const auto* rect = element.get_component<engine::RectTransform>();
    const engine::Vec2 world = element.transform().transform_point(rect->rect().center());
    const engine::Canvas* canvas = rect->canvas();
    // On a camera canvas the point is a world position and has to be projected; otherwise the
    // world coordinates are used as pixels directly.
    if (canvas->mode() == engine::CanvasMode::camera)
        return canvas->camera()->world_to_screen({world.x, world.y, 0}).xy();
    return world;
}

// Plays the road by what it sees on the screen, frame by frame.
class RoadPlayer {
  public:
    explicit RoadPlayer(engine::Replay level_run) : level_run_(std::move(level_run)) {}

    void before_frame(engine::Engine& engine) {
        auto& input = *engine.system<engine::InputSystem>();
        // The release comes one frame after the press, so a click spans two frames and the button
        // is up before anything else is injected.
        if (button_held_) input.inject(engine::MouseButtonEvent{engine::MouseButton::left, false});
        button_held_ = false;
        // A new scene is noticed by its address. Its first frame counts as 0, the same numbering
        // the level's recording is played by below.
        if (&engine.scene() != scene_) {
            scene_ = &engine.scene();
            scene_frame_ = 0;
            ++visits_[scene_->name()];
        } else {
            ++scene_frame_;
        }
        const std::string& name = scene_->name();
        // The visit count tells the opening menu from the return to it: on the second visit this
        // branch is skipped and the last one waits for frame 240.
        if (name == "_menu" && visits_[name] == 1) {
            if (scene_frame_ == 60) click(engine, "Canvas_gdpr/gdpr_menu/okno/yes_btn");
            if (scene_frame_ == 90) click(engine, "Canvas/play_btn");
            if (scene_frame_ == 150) click(engine, "Canvas/play2_btn");
        } else if (name == "level001") {
            if (auto it = level_run_.frames.find(scene_frame_); it != level_run_.frames.end())
                for (const auto& event : it->second) input.inject(event);
            // The first frame with the goal reached is latched and the click comes once, 300
            // frames later: won at 900, continue at 1200.
            if (game::_game::well_done_vybehlo && won_at_ < 0) won_at_ = scene_frame_;
            if (won_at_ >= 0 && scene_frame_ == won_at_ + 300)
                click(engine, "Canvas/well_done/buttons/continue_btn");
        } else if (name == "_menu" && scene_frame_ == 240) {
            engine.quit();
        }
    }

  private:
    void click(engine::Engine& engine, const std::string& path) {
        const engine::SceneObject* element = engine.scene().find_path(path);
        // A failed ASSERT leaves only click(): the test is marked failed, but the run goes on
        // without this click.
        ASSERT_NE(element, nullptr) << path;
        ASSERT_TRUE(element->active_in_hierarchy()) << path;
        auto& input = *engine.system<engine::InputSystem>();
        input.inject(engine::MouseMoveEvent{screen_point(*element)});
        input.inject(engine::MouseButtonEvent{engine::MouseButton::left, true});
        button_held_ = true;
    }

    engine::Replay level_run_;
    const engine::Scene* scene_ = nullptr;
    int scene_frame_ = 0;
    std::map<std::string, int> visits_;
    int won_at_ = -1;
    bool button_held_ = false;
};

class ReplayRoad : public test_support::ReplayRunTest {};

}  // namespace

TEST_F(ReplayRoad, TheRoadFromTheMenuThroughLevelOneBackToTheMapReplaysFrameExactly) {
    // Other test runs may share the temporary folder.
    const std::string recording =
        ::testing::TempDir() + "/road-replay-" + std::to_string(::getpid()) + ".json";
    app::Options live;
    live.scene = "_menu";
    live.record = recording;
    RoadPlayer player(engine::read_replay(test_support::replay_file("level001_goal.json")));
    int frames = 0;
    const auto played = run(live, [&](app::GameRun& run) {
        player.before_frame(*engine_);
        // The callback runs before its frame, so the frame about to run is counted too: before the
        // first one frames_run() is 0 and 1 is stored.
        frames = run.frames_run() + 1;
    });
    // These checks have to precede start_afresh(), which replaces the engine and resets the
    // class-wide state they read.
    ASSERT_EQ(engine_->scene().name(), "_menu");
    const auto* menu = engine_->scene().find_path("Canvas")->get_component<game::_menu>();
    ASSERT_TRUE(menu && menu->levelky_ukazane) << "back from the level the menu shows the map";
    ASSERT_EQ(game::_menu::levelka, 2) << "level 1 was won and level 2 unlocked";

    app::Options replay;
    replay.replay = recording;
    // The replay stops after as many frames as were counted live, so both dumps show the same
    // moment.
    replay.frames = frames;
    for (int i = 0; i < 2; ++i) {
        // Each replay starts without the progress the run before it saved; with level 2 already
        // unlocked the menu could take another course.
        start_afresh();
        const auto replayed = run(replay);
        EXPECT_EQ(test_support::first_difference(played.dump, replayed.dump), "") << "replay " << i + 1;
    }
    std::filesystem::remove(recording);
}
