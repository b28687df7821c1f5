#pragma once
// Reads sound files into PcmData: WAV (any encoding SDL reads: 8, 16, 32-bit, float, ADPCM) and Ogg
// Vorbis (by the file name's ending, ".ogg"). More than two channels are mixed down to stereo.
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

}  // namespace engine
