#pragma once
// A loaded sound, kept by its AudioDevice (which owns the backend buffer) for the device's lifetime.
#include <cstddef>
#include <string>

#include "engine/audio/audio_backend.hpp"

namespace engine {

struct AudioClip {
    std::string name;
    std::string file;
    BufferId buffer = 0;
    int channels = 1;
    int sample_rate = 44100;
    std::size_t frames = 0;
    double duration = 0;  // seconds at pitch 1
};

}  // namespace engine
