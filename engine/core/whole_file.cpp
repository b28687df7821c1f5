/*
 * Writes text under a temporary name, pushes it to disk and renames it over the target, throwing
 * when a step fails.
 */
#include "engine/core/whole_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace engine {

void write_file_whole(const std::string& file, const std::string& text) {
    const std::string temp = file + ".tmp-" + std::to_string(::getpid());
    auto fail = [&](const std::string& what) {
        // Read before std::remove, which may set errno itself.
        const std::string reason = std::strerror(errno);
        std::remove(temp.c_str());
        throw std::runtime_error("cannot " + what + " " + file + ": " + reason);
    };
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) fail("create a temporary file for");
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                   ::fsync(::fileno(out)) == 0;
    if (std::fclose(out) != 0) written = false;
    if (!written) fail("write");
    if (std::rename(temp.c_str(), file.c_str()) != 0) fail("replace");
}

}  // namespace engine
