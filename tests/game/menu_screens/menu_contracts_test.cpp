// The menu scenes hold what their classes look up, and a broken one is reported by path and class.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "game/menu/menu_scene_contracts.hpp"
#include "game/menu_screens/menu_fixture.hpp"

namespace {

class MenuContracts : public test_support::MenuSceneTest {
  protected:
    // Builds the scene from its file apart from the running engine and returns one line for each
    // unmet need, so an empty list means a whole scene.
    std::vector<std::string> unmet(const std::string& scene) {
        auto built = engine::SceneLoader(engine::TypeRegistry::global())
                         .load_file(engine::SceneLoader::resolve_scene_file(scene), false);
        return game::unmet_menu_requirements(*built);
    }
};

}  // namespace

TEST_F(MenuContracts, TheMenuAndTheIntermediateSceneHoldWhatTheirClassesNeed) {
    // The needs are listed in the failure message, so a broken scene names what it lacks.
    for (const char* scene : {"_menu", "_scene_medzi"})
        EXPECT_TRUE(unmet(scene).empty()) << scene << ":\n" << ::testing::PrintToString(unmet(scene));
}

TEST_F(MenuContracts, AMenuWithoutItsPartsIsReported) {
    // Two objects that carry the classes but nothing those classes look up, so their needs must
    // turn up in the report.
    const auto doc = nlohmann::json::parse(R"json({"name": "_menu", "objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "_menu"}]},
        {"name": "preloader", "components": [{"type": "preloader_skript"}]}]})json");
    auto built = engine::SceneLoader(engine::TypeRegistry::global()).load_json(doc, "broken.json", false);
    const auto lines = game::unmet_menu_requirements(*built);
    // Matches part of a line and ignores the order, so further unmet needs in the report do no
    // harm.
    auto mentions = [&](const std::string& text) {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("Canvas: _menu needs the object \"Canvas/gramec\""))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(mentions("Canvas: _menu needs the object \"gramec_melodia\""));
    // Each expected line gives the holder's path, its class and the object needed; here the
    // component needed on that object is named as well.
    EXPECT_TRUE(mentions("preloader: preloader_skript needs the object \"Canvas/bar\" with UiImage"));
}
