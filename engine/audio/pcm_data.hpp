#pragma once
// Decoded sound: interleaved signed 16-bit samples, native byte order, one or two channels.
#include <cstdint>
#include <vector>

namespace engine {

struct PcmData {
    int channels = 1;
    int sample_rate = 44100;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
    double duration() const { return sample_rate > 0 ? double(frames()) / sample_rate : 0.0; }
};

}  // namespace engine
