#pragma once
// Plays replays (tests/replays/) through the program's own run, app::GameRun, headless: the very code
// `wobble --headless --replay FILE --expect goal` runs, on a fresh engine with a temporary user folder.
// Deaths and restarts happen as the replay's input makes them.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "game/menu/temp_user_folder.hpp"
#include "support/engine_fixture.hpp"

namespace app {
class GameRun;
}

namespace test_support {

struct ReplayOutcome {
    bool expected = false;  // what --expect waited for came
    std::string line;       // the line --expect prints
    int deaths = 0;
    // The banked score when the first death came, and the score once the level had come back.
    int banked_at_death = -1;
    int score_after_restart = -1;
    int score = 0;
    int stars = 0;
    float furthest_x = 0;
    nlohmann::json dump;  // the last scene, as --dump writes it
};

class ReplayRunTest : public EngineTest {
  protected:
    void SetUp() override;

    // Runs the options (headless is set) frame by frame to their end; between frames `between` may
    // inject input.
    ReplayOutcome run(app::Options options, const std::function<void(app::GameRun&)>& between = {});
    ReplayOutcome play_replay(const std::string& file, app::Expected expect = app::Expected::goal);
    // A new start of the program: a new engine, class-wide state reset and no saved progress.
    void start_afresh();

  private:
    std::optional<TempUserFolder> user_folder_;
};

std::string replay_file(const std::string& name);
// Where two dumps first differ (a JSON pointer and the two values), or "" when they are equal.
std::string first_difference(const nlohmann::json& a, const nlohmann::json& b);

}  // namespace test_support
