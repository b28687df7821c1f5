#pragma once
// Recorded input: the events of each frame, counted from the frame playback starts. A replay file is
//   {"scene": "level001", "events": [{"frame": 0, "key": "right", "down": true}, ...]}
// with the event objects of input_event_json.hpp, each with the frame it belongs to (frames may be
// left out; events of one frame keep their order). "scene" is the scene the replay was made in.
// A recording also keeps what else its run depended on, each optional:
//   "steps": [0.0166, ...]   each frame's time step in seconds from frame 0 (a frame beyond the list,
//                            or every frame of a file without it, lasts the fixed 1/60 s)
//   "seed": 12345            the seed of the game's random numbers
//   "screen": [1280, 720]    the screen's size in pixels
//   "mouse_as_touch": true   the left mouse button also worked as a finger
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_event.hpp"

namespace engine {

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

struct Replay {
    // Frame numbers beyond this (about 19 days at 60 frames a second) are refused, so that counting
    // on from the last one never overflows.
    static constexpr int kLastFrame = 100'000'000;

    std::string scene;
    std::map<int, std::vector<InputEvent>> frames;
    std::vector<double> steps;
    std::optional<std::uint64_t> seed;
    std::optional<ScreenSize> screen;
    std::optional<bool> mouse_as_touch;

    // The last frame holding an event (-1 when empty).
    int last_frame() const { return frames.empty() ? -1 : frames.rbegin()->first; }
    // Frame `frame`'s time step: the recorded one, else `fixed`.
    double step(int frame, double fixed) const {
        return frame >= 0 && std::size_t(frame) < steps.size() ? steps[std::size_t(frame)] : fixed;
    }
    bool operator==(const Replay&) const = default;
};

// Throws LoadError naming the file and the event or key at fault.
Replay read_replay(const std::string& file);
// Writes the file whole (a temporary file renamed over it). Throws std::runtime_error.
void write_replay(const Replay& replay, const std::string& file);

}  // namespace engine
