#pragma once
// Reads sound files into PcmData: WAV (any encoding SDL reads: 8, 16, 32-bit, float, ADPCM) and Ogg
// Vorbis (by the file name's ending, ".ogg"). More than two channels are mixed down to stereo.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/audio/pcm_data.hpp"

namespace engine {

// The file is missing, unreadable or not sound; the message names the file and the reason.
class AudioFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

PcmData read_audio_file(const std::string& path);

// What a sound file holds, as read_audio_file would give it, from the file's headers: no decoding
// for plain (PCM or float) WAV and for Ogg Vorbis. Throws AudioFileError like read_audio_file.
struct AudioFileInfo {
    int channels = 1;
    int sample_rate = 44100;
    std::size_t frames = 0;
    double duration() const { return sample_rate > 0 ? double(frames) / sample_rate : 0.0; }
};
AudioFileInfo read_audio_info(const std::string& path);

}  // namespace engine
