#pragma once
// A sound known to its AudioDevice (which owns the backend buffer) for the device's lifetime: its file
// and length from the start, its buffer once it has first played.
#include <cstddef>
#include <string>

#include "engine/audio/audio_backend.hpp"

namespace engine {

struct AudioClip {
    std::string name;
    std::string file;
    BufferId buffer = 0;  // 0 until first played
    int channels = 1;
    int sample_rate = 44100;
    std::size_t frames = 0;
    double duration = 0;      // seconds at pitch 1
    bool unplayable = false;  // the file did not decode
};

}  // namespace engine
