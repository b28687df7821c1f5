#pragma once
// Reads a whole file that the game takes from outside (scenes, templates, replays, the settings
// store): only a regular file, and only up to a size that no real file of its kind comes near, so a
// path that leads to a device, a FIFO or a runaway file fails at once with one clear reason instead of
// hanging the start or filling the memory. Symbolic links are followed.
#include <cstddef>
#include <string>

namespace engine {

// Size bounds per kind of file; each is far above the largest real one.
inline constexpr std::size_t kSceneFileLimit = 16u << 20;
inline constexpr std::size_t kReplayFileLimit = 32u << 20;
inline constexpr std::size_t kSettingsFileLimit = 1u << 20;

struct FileText {
    enum class State { read, absent, refused };  // absent: nothing at that path
    State state = State::read;
    std::string text;    // when read
    std::string reason;  // when absent or refused: "cannot open file: …", "not a regular file", …
};

FileText read_bounded_file(const std::string& file, std::size_t max_bytes);

}  // namespace engine
