#pragma once
// The whole of a file as bytes, for tests that check what the game wrote.
#include <filesystem>
#include <string>

namespace test_support {

std::string read_all(const std::filesystem::path& file);

}  // namespace test_support
