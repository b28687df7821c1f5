#pragma once
// Files that are written whole or not at all: the text goes into a temporary file of this process
// beside the target, which is then renamed over it, so a reader (or a crash) never meets half a file.
#include <string>

namespace engine {

// Throws std::runtime_error naming the file and the reason; the target is untouched then.
void write_file_whole(const std::string& file, const std::string& text);

}  // namespace engine
