/*
 * Builds a minimal level scene as JSON and writes it to disk, so that a test can open it by file
 * path.
 */
#include "game/level/flow_scene.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

namespace test_support {

std::string write_flow_scene(const std::filesystem::path& folder) {
    using nlohmann::json;
    const json camera = {{"name", "Main Camera"},
                         {"tag", "MainCamera"},
                         {"position", {0, 0, -10}},
                         {"components", json::array({{{"type", "Camera"}, {"orthographic_size", 6}},
                                                     {{"type", "_game"}},
                                                     {{"type", "set_cursor"}},
                                                     {{"type", "player_prefs"}}})}};
    const json scene = {{"name", "level003"},
                        {"objects", json::array({camera,
                                                 {{"name", "EventSystem"}},
                                                 {{"template", "level_canvas"}},
                                                 {{"template", "level_cover"}}})}};
    // An output stream does not create folders, so the folder has to exist first; one that is
    // already there is accepted.
    std::filesystem::create_directories(folder);
    const auto file = folder / "level003.json";
    // The stream is a temporary, closed at the end of this statement, so the text is complete on
    // disk before the path is returned.
    std::ofstream(file) << scene.dump(1);
    return file.string();
}

}  // namespace test_support
