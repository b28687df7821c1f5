/*
 * Reads a file's bytes untranslated; one that cannot be opened gives an empty string.
 */
#include "support/file_text.hpp"

#include <fstream>
#include <iterator>

namespace test_support {

std::string read_all(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace test_support
