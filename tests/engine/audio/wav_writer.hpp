#pragma once
// Writes small WAV files for the audio tests: integer PCM of 8 or 16 bits, or 32-bit float.
#include <string>
#include <vector>

namespace audio_test {

enum class WavEncoding { u8, s16, f32 };

// samples: interleaved, in -1..1.
void write_wav(const std::string& path, int channels, int sample_rate, WavEncoding encoding,
               const std::vector<float>& samples);
// A mono 16-bit sine of the given length and peak.
void write_tone(const std::string& path, double seconds, float peak = 0.25f, double frequency = 441.0,
                int sample_rate = 44100);

}  // namespace audio_test
