/*
 * Writes small WAV files for the audio tests, either from given samples or from a generated sine,
 * with the header built field by field.
 */
#include "wav_writer.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>

namespace audio_test {
namespace {

// Writes the low byte first, as WAV requires: 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

}  // namespace

// Samples are interleaved and must lie in -1..1; put() keeps just the low bytes, so larger values
// would wrap round.
void write_wav(const std::string& path, int channels, int sample_rate, WavEncoding encoding,
               const std::vector<float>& samples) {
    const int bytes_per_sample = encoding == WavEncoding::u8 ? 1 : (encoding == WavEncoding::s16 ? 2 : 4);
    const std::uint32_t data_bytes = std::uint32_t(samples.size()) * bytes_per_sample;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header.
    put(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    // Format code 3 is floating point, 1 is integer PCM.
    put(out, encoding == WavEncoding::f32 ? 3 : 1, 2);
    put(out, channels, 2);
    put(out, sample_rate, 4);
    put(out, sample_rate * channels * bytes_per_sample, 4);
    put(out, channels * bytes_per_sample, 2);
    put(out, bytes_per_sample * 8, 2);
    out.write("data", 4);
    put(out, data_bytes, 4);
    for (float s : samples) {
        // 8-bit WAV samples are unsigned around 128: -1 becomes 1 and 1 becomes 255.
        if (encoding == WavEncoding::u8) put(out, std::uint32_t(std::lround(128 + s * 127)), 1);
        if (encoding == WavEncoding::s16) put(out, std::uint32_t(std::int32_t(std::lround(s * 32767))), 2);
        if (encoding == WavEncoding::f32) {
            std::uint32_t bits;
            static_assert(sizeof bits == sizeof s);
            std::memcpy(&bits, &s, sizeof bits);
            put(out, bits, 4);
        }
    }
}

void write_tone(const std::string& path, double seconds, float peak, double frequency, int sample_rate) {
    std::vector<float> samples(std::size_t(seconds * sample_rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = peak * float(std::sin(2 * std::numbers::pi * frequency * double(i) / sample_rate));
    write_wav(path, 1, sample_rate, WavEncoding::s16, samples);
}

}  // namespace audio_test
