/*
 * Builds scenes from the data folder or from inline JSON and asks game::unmet_scene_requirements
 * what their components lack. The scenes on disk must come back with an empty list, while two
 * deliberately incomplete levels must yield lines that name the object and the lacking part. Both
 * fixture loaders pass false, so a scene is built and inspected but never played.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "game/level/level_world.hpp"
#include "game/level/scene_contracts.hpp"

namespace {

class SceneContracts : public test_support::LevelWorld {
  protected:
    // Built without running any callback: only what the file holds is checked.
    std::unique_ptr<engine::Scene> read(const std::string& file) {
        return engine::SceneLoader(engine::TypeRegistry::global()).load_file(file, false);
    }
    std::unique_ptr<engine::Scene> read_json(const nlohmann::json& doc) {
        return engine::SceneLoader(engine::TypeRegistry::global()).load_json(doc, "broken.json", false);
    }
};

// A substring search over all lines, so a test can look for one complaint without fixing the order
// or number of the others.
bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(SceneContracts, EveryGameSceneHoldsWhatItsClassesNeed) {
    for (const auto& entry : std::filesystem::directory_iterator(engine::paths::data("scenes"))) {
        // The levels and the menu scenes; sandboxes (playground ...) try one thing at a time.
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test: level009.json passes, playground.json does not.
        if (entry.path().extension() != ".json" || !(name.rfind("level", 0) == 0 || name[0] == '_')) continue;
        const auto lines = game::unmet_scene_requirements(*read(entry.path().string()));
        // EXPECT instead of ASSERT keeps the loop going, so one run lists the gaps of all the
        // checked scenes.
        EXPECT_TRUE(lines.empty()) << entry.path().filename() << ":\n" << ::testing::PrintToString(lines);
    }
}

TEST_F(SceneContracts, ABrokenLevelIsReportedByObjectPathAndClass) {
    // The coin lacks both its gramec child and a TrailRenderer, so one object has to yield two
    // separate lines.
    nlohmann::json level = nlohmann::json::parse(R"json({"name": "level009", "objects": [
        {"name": "Main Camera", "components": [{"type": "_game"}, {"type": "player_prefs"}]},
        {"template": "level_canvas"},
        {"template": "respawn"},
        {"name": "coin (1)", "components": [{"type": "coin"}]}]})json");
    const auto lines = game::unmet_scene_requirements(*read_json(level));
    EXPECT_TRUE(mentions(lines, "Main Camera: _game needs the object \"Canvas_zakrytie\""))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(
        mentions(lines, "respawn_jelly: respawn_jelly needs at least one checkpoint tagged \"Respawn\""));
    EXPECT_TRUE(mentions(lines, "coin (1): coin needs the object \"coin (1)/gramec\""));
    EXPECT_TRUE(mentions(lines, "coin (1): coin needs a TrailRenderer"));
    EXPECT_FALSE(mentions(lines, "player_prefs")) << "the canvas brings both toggles";
}

TEST_F(SceneContracts, AMissingSoundChannelIsNamed) {
    // Canvas/gramec exists and has a PlaySound, but no channels are listed, so the complaint must
    // be about the channel and not the object.
    nlohmann::json level = nlohmann::json::parse(R"json({"name": "level009", "objects": [
        {"name": "Main Camera", "components": [{"type": "_game"}]},
        {"name": "Canvas", "children": [{"name": "gramec", "components": [{"type": "PlaySound"}]}]}]})json");
    const auto lines = game::unmet_scene_requirements(*read_json(level));
    EXPECT_TRUE(mentions(lines, "needs the sound channel \"potlesk\" on \"Canvas/gramec\""))
        << ::testing::PrintToString(lines);
}
