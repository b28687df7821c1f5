#pragma once
// Recorded input: the events of each frame, counted from the frame playback starts. A replay file is
//   {"scene": "level001", "events": [{"frame": 0, "key": "right", "down": true}, ...]}
// with the event objects of input_event_json.hpp, each with the frame it belongs to (frames may be
// left out; events of one frame keep their order). "scene" is the scene the replay was made in.
#include <map>
#include <string>
#include <vector>

#include "engine/input/input_event.hpp"

namespace engine {

struct Replay {
    std::string scene;
    std::map<int, std::vector<InputEvent>> frames;
    // The last frame holding an event (-1 when empty).
    int last_frame() const { return frames.empty() ? -1 : frames.rbegin()->first; }
};

// Throws LoadError naming the file and the event.
Replay read_replay(const std::string& file);
void write_replay(const Replay& replay, const std::string& file);

}  // namespace engine
