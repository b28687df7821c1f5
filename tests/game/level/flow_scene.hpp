#pragma once
// A level scene without a player, written to a file so that the level's held copy can read it again:
// a main camera with the level controller, the level canvas and the cover, nothing else.
#include <filesystem>
#include <string>

namespace test_support {

// Writes the scene "level003" (so that it plays as level 3) and returns its file.
std::string write_flow_scene(const std::filesystem::path& folder);

}  // namespace test_support
