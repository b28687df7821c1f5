// F5 in a level: the scene file is read again and the player stays where it was; a file that does not
// load leaves the level playing and says why.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/devtools/live_reload.hpp"
#include "game/level/level_world.hpp"

using test_support::LevelWorld;

namespace {

namespace fs = std::filesystem;

// Runs a level from a working copy of its file, which the tests edit between loading and pressing
// F5. Errors from the log are collected alongside, so that a test can compare them with the
// message the reload system shows.
class LiveReloadTest : public LevelWorld {
  protected:
    void SetUp() override {
        LevelWorld::SetUp();
        // The engine holds the system; the fixture keeps a pointer to read its message. The object
        // named here is the one player_at() measures.
        reload_ = &engine_->add_system<engine::LiveReload>(
            engine::LiveReloadDesc{.key = engine::Key::f5, .keep_place_of = "ja/SoftBody"});
        folder_ = fs::temp_directory_path() / ("wobble-reload-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        level_file_ = (folder_ / "level001.json").string();
        // The tests write to this copy and leave the real data alone. Overwriting lets a file left
        // by an earlier run be replaced.
        fs::copy_file(engine::paths::data("scenes/level001.json"), level_file_,
                      fs::copy_options::overwrite_existing);
        // The sink captures this fixture, so it must not outlive it; TearDown takes it out before
        // anything else.
        errors_ = engine::log::add_sink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::error) logged_errors_ += std::string(line) + "\n";
        });
    }
    void TearDown() override {
        engine::log::remove_sink(errors_);
        LevelWorld::TearDown();
        fs::remove_all(folder_);
    }
    // The level as it is in the file, with one more object.
    void add_to_file(const nlohmann::json& object) {
        // The reading stream closes at the end of this statement, before the same file is opened
        // again for writing and emptied.
        nlohmann::json level = nlohmann::json::parse(std::ifstream(level_file_));
        level["objects"].push_back(object);
        std::ofstream(level_file_) << level.dump(1);
    }
    engine::Vec2 player_at() { return scene().find_path("ja/SoftBody")->transform().position2(); }
    // Rolls right for a while, then holds still (as the pause panel does: time scale 0).
    engine::Vec2 roll_and_pause() {
        key(engine::Key::right, true);
        seconds(2);
        key(engine::Key::right, false);
        seconds(1);
        // With time stopped the player cannot drift between the measurement and the reload. It
        // also gives the test a stopped clock that the reload has to start again.
        engine_->set_time_scale(0);
        frames(1);
        return player_at();
    }

    engine::LiveReload* reload_ = nullptr;
    fs::path folder_;
    std::string level_file_;
    int errors_ = -1;
    std::string logged_errors_;
};

}  // namespace

TEST_F(LiveReloadTest, F5ReadsTheFileAgainAndKeepsThePlayerWhereItWas) {
    open(level_file_);
    const engine::Vec2 before = roll_and_pause();
    ASSERT_GT(before.x, -8) << "the player should have left the first checkpoint (x -12)";
    // This object exists in the file alone, so finding it in the scene proves that the file was
    // read again.
    add_to_file({{"name", "added_by_hand"}, {"position", {0, 0}}});
    const engine::Scene* old_scene = &scene();

    tap(engine::Key::f5);
    // Checked straight after the tap: the reload is complete within that one frame, unlike a
    // restart, which waits for a held copy.
    ASSERT_NE(&scene(), old_scene);
    EXPECT_NE(scene().find("added_by_hand"), nullptr);
    EXPECT_EQ(engine_->time().time_scale, 1) << "the reloaded level must not stay paused";
    frames(2);
    const engine::Vec2 after = player_at();
    // Time runs again after the reload, so the body may settle a little in these frames; 0.15
    // allows for that but not for a return to the checkpoint at x -12.
    EXPECT_NEAR(after.x, before.x, 0.15);
    EXPECT_NEAR(after.y, before.y, 0.15);
    EXPECT_NE(reload_->message().find("reloaded"), std::string::npos);
    EXPECT_FALSE(reload_->message_is_error());
    EXPECT_EQ(logged_errors_, "");
}

TEST_F(LiveReloadTest, AFileThatDoesNotLoadLeavesTheLevelPlayingAndSaysWhy) {
    open(level_file_);
    // Still valid JSON: the file parses, and the load fails on the component type.
    add_to_file({{"name", "broken"}, {"components", {{{"type", "NoSuchType"}}}}});
    // Announced before the tap that causes it.
    expect_error("unknown component type");
    const engine::Scene* old_scene = &scene();
    // The key stays down across the failed reload, so the old level must go on taking input and
    // moving the player.
    key(engine::Key::right, true);
    frames(30);
    const float x = player_at().x;

    tap(engine::Key::f5);
    frames(30);
    EXPECT_EQ(&scene(), old_scene);
    // More than half a unit in 30 frames, or 0.5 s, shows that the level is running and not just
    // still present.
    EXPECT_GT(player_at().x, x + 0.5f) << "the old level should play on";
    EXPECT_TRUE(reload_->message_is_error());
    // The shown message and the log must each name both the faulty type and the file.
    for (const std::string& said : {reload_->message(), logged_errors_}) {
        EXPECT_NE(said.find("NoSuchType"), std::string::npos) << said;
        EXPECT_NE(said.find("level001.json"), std::string::npos) << said;
    }
    // Mended, the next F5 loads it.
    std::ofstream(level_file_) << std::ifstream(engine::paths::data("scenes/level001.json")).rdbuf();
    // The failure before must not stick: this load replaces the scene and clears the error state.
    tap(engine::Key::f5);
    EXPECT_NE(&scene(), old_scene);
    EXPECT_FALSE(reload_->message_is_error());
}
