/*
 * Writes an audio buffer as a 16-bit PCM WAV file. The header and the interleaved samples are
 * built in one byte vector by the put_ helpers, which append in call order, and the vector is then
 * written to disk in one go.
 */
#include "tools/synth/wav_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/synth/audio_format.hpp"

namespace synth {

namespace {

// Shifting fixes the byte order WAV needs, lowest byte first, whatever the host's own order.
void put_u32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void put_u16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put_tag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

void write_wav(const std::string& path, const AudioBuffer& buffer) {
    const auto channels = static_cast<std::uint16_t>(buffer.channels());
    const auto rate = static_cast<std::uint32_t>(sample_rate);
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(buffer.frames()) * channels * 2u;

    std::vector<char> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The count leaves out the tag and this field itself: 4 bytes for WAVE, 24 for the format
    // chunk and 8 for the data chunk's head make 36.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, channels);
    put_u32(out, rate);
    put_u32(out, rate * channels * 2u);
    put_u16(out, static_cast<std::uint16_t>(channels * 2u));
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        for (int c = 0; c < channels; ++c) {
            // Clamping first keeps the product in the 16-bit range: 1.5 becomes 32767, and -1.0
            // becomes -32767.
            const double s = std::clamp(static_cast<double>(buffer.channel(c)[i]), -1.0, 1.0);
            const auto value = static_cast<std::int16_t>(std::lround(s * 32767.0));
            put_u16(out, static_cast<std::uint16_t>(value));
        }
    }

    const std::string partial = path + ".partial";
    {
        // The inner scope closes the file before the rename. A write that throws here leaves
        // whatever was at `path` untouched.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file) throw std::runtime_error("cannot write " + partial);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file) throw std::runtime_error("write failed: " + partial);
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename to " + path);
}

}  // namespace synth
