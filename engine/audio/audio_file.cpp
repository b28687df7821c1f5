/*
 * Decodes WAV and Ogg Vorbis files to 16-bit samples, or measures their channels, rate and frames
 * without keeping samples. The two entry points at the end choose the reader by a case-sensitive
 * ".ogg" ending; every other name is treated as WAV. Measuring tries the headers first and decodes
 * through read_wav only when they do not settle the answer. Both entry points refuse a file with
 * no frames, and errors found here leave through fail as an AudioFileError.
 */
#include "engine/audio/audio_file.hpp"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

namespace engine {
namespace {

// The length test must come first: sizes are unsigned, so text.size() - n would wrap to a huge
// offset for a text shorter than the ending.
bool ends_with(const std::string& text, const char* ending) {
    const std::size_t n = std::strlen(ending);
    return text.size() >= n && text.compare(text.size() - n, n, ending) == 0;
}

[[noreturn]] void fail(const std::string& path, const std::string& reason) {
    throw AudioFileError("cannot read sound " + path + ": " + reason);
}

PcmData read_wav(const std::string& path) {
    SDL_AudioSpec wav_format{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav_format, &raw, &length)) fail(path, SDL_GetError());
    // Owns SDL's buffer from here on, so the throws below release it as well as the normal return.
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
    if (length == 0) fail(path, "no samples");

    // Mono stays mono and wider layouts become stereo: 6 channels give 2, and SDL does the mixing
    // in the conversion below.
    const int channels = wav_format.channels > 2 ? 2 : wav_format.channels;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav_format.format, wav_format.channels, wav_format.freq, AUDIO_S16SYS,
                          Uint8(channels), wav_format.freq) < 0)
        fail(path, SDL_GetError());
    // SDL converts in place, so the buffer needs room for the largest intermediate form, which
    // len_mult gives as a multiple of the source length.
    std::vector<Uint8> work(std::size_t(length) * std::size_t(cvt.len_mult));
    std::memcpy(work.data(), raw, length);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) fail(path, SDL_GetError());
    // len_cvt is the converted length and counts only if a conversion ran. 1000 bytes of 8-bit
    // mono end as 2000 bytes; a file already in the wanted format keeps its own length.
    const std::size_t bytes = cvt.needed ? std::size_t(cvt.len_cvt) : length;

    PcmData pcm;
    pcm.channels = channels;
    pcm.sample_rate = wav_format.freq;
    // The division drops an odd last byte: 4001 bytes give 2000 samples, and the copy below takes
    // just 4000.
    pcm.samples.resize(bytes / sizeof(std::int16_t));
    std::memcpy(pcm.samples.data(), work.data(), pcm.samples.size() * sizeof(std::int16_t));
    return pcm;
}

// An open Ogg Vorbis file of one or two channels, closed when it goes.
class OggFile {
  public:
    explicit OggFile(const std::string& path) {
        if (ov_fopen(path.c_str(), &file_) != 0) fail(path, "not an Ogg Vorbis file");
        info_ = ov_info(&file_, -1);
        if (!info_ || info_->channels < 1 || info_->channels > 2) {
            // A destructor does not run for an object whose constructor throws, so the opened file
            // has to be cleared here.
            ov_clear(&file_);
            fail(path, "only mono and stereo Ogg files are read");
        }
    }
    ~OggFile() { ov_clear(&file_); }
    // A copy would make two destructors clear the same Vorbis state.
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
    OggVorbis_File* get() { return &file_; }
    const vorbis_info& info() const { return *info_; }

  private:
    OggVorbis_File file_;
    // Points into data that file_ owns, so it is valid only until ov_clear.
    const vorbis_info* info_ = nullptr;
};

PcmData read_ogg(const std::string& path) {
    OggFile ogg(path);
    const vorbis_info* info = &ogg.info();
    OggVorbis_File& file = *ogg.get();

    PcmData pcm;
    pcm.channels = info->channels;
    pcm.sample_rate = int(info->rate);
    // ov_read can deliver either byte order; asking for the machine's own lets the bytes be copied
    // straight into int16_t samples.
    const int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    char chunk[16384];
    int section = 0;
    for (;;) {
        // Asks for 2-byte signed samples. One call may return far less than the chunk holds, so
        // only 0 means the end; negative values report an error.
        long got = ov_read(&file, chunk, sizeof chunk, big_endian, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) fail(path, "damaged Ogg data");
        const std::size_t old = pcm.samples.size();
        pcm.samples.resize(old + std::size_t(got) / 2);
        std::memcpy(pcm.samples.data() + old, chunk, std::size_t(got) / 2 * 2);
    }
    return pcm;
}

// Starts with the highest byte, whatever the machine's own order: the bytes 44 AC (hex) give 0xAC,
// then 0xAC44, which is 44100. At most 4 bytes fit the result.
std::uint32_t little_endian(const unsigned char* bytes, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | bytes[i];
    return v;
}

// The sizes of a WAV file of samples SDL reads as they stand (integer PCM or float, also inside an
// extensible header); nothing for compressed encodings, which only decoding can measure.
std::optional<AudioFileInfo> wav_info(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int format = 0, channels = 0, block_align = 0;
    std::uint32_t rate = 0;
    unsigned char header[8];
    // Walks the chunks, each a 4-byte tag and a 4-byte size followed by its body. "fmt " has to
    // come before "data", since format is still 0 otherwise and the result is nothing.
    while (in.read(reinterpret_cast<char*>(header), sizeof header)) {
        const std::uint32_t size = little_endian(header + 4, 4);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char fmt[40] = {};
            if (size < 16 ||
                !in.read(reinterpret_cast<char*>(fmt), std::min<std::uint32_t>(size, sizeof fmt)))
                return std::nullopt;
            format = int(little_endian(fmt, 2));
            // In an extensible header the real encoding is in the first two bytes of the subformat
            // field, at offset 24, hence the need for at least 26 bytes.
            if (format == 0xFFFE && size >= 26) format = int(little_endian(fmt + 24, 2));
            channels = int(little_endian(fmt + 2, 2));
            rate = little_endian(fmt + 4, 4);
            block_align = int(little_endian(fmt + 12, 2));
            // Skips what was not read of the chunk, plus the pad byte after an odd size. For a
            // size of 41, 40 bytes were read and 42 - 40 = 2 remain.
            in.seekg(std::streamoff(size + (size & 1)) - std::min<std::streamoff>(size, sizeof fmt),
                     std::ios::cur);
        } else if (std::memcmp(header, "data", 4) == 0) {
            if ((format != 1 && format != 3) || channels < 1 || block_align < 1 || rate == 0)
                return std::nullopt;
            // A data chunk cut short holds only what the file has.
            const std::streamoff start = in.tellg();
            in.seekg(0, std::ios::end);
            const std::uint64_t held = std::min<std::uint64_t>(size, std::uint64_t(in.tellg() - start));
            // Frames are counted with the file's own block size, so mixing down does not alter
            // them: 12000 bytes of 6-channel 16-bit sound, 12 bytes a frame, are 1000 frames
            // reported as stereo.
            return AudioFileInfo{std::min(channels, 2), int(rate),
                                 std::size_t(held / std::uint64_t(block_align))};
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

// The total comes from the stream's positions, without decoding the sound.
AudioFileInfo ogg_info(const std::string& path) {
    OggFile ogg(path);
    const ogg_int64_t frames = ov_pcm_total(ogg.get(), -1);
    if (frames < 0) fail(path, "damaged Ogg data");
    return {ogg.info().channels, int(ogg.info().rate), std::size_t(frames)};
}

AudioFileInfo info_of(const PcmData& pcm) {
    return {pcm.channels, pcm.sample_rate, pcm.frames()};
}

}  // namespace

AudioFileInfo read_audio_info(const std::string& path) {
    std::optional<AudioFileInfo> info;
    if (ends_with(path, ".ogg"))
        info = ogg_info(path);
    else
        info = wav_info(path);
    // A WAV that cannot be opened also arrives here, and read_wav then throws with SDL's reason.
    if (!info) info = info_of(read_wav(path));  // a compressed or unusual file: SDL says what it holds
    if (info->frames == 0) fail(path, "no samples");
    return *info;
}

PcmData read_audio_file(const std::string& path) {
    PcmData pcm = ends_with(path, ".ogg") ? read_ogg(path) : read_wav(path);
    if (pcm.frames() == 0) fail(path, "no samples");
    return pcm;
}

}  // namespace engine
