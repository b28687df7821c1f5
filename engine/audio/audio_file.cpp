#include "engine/audio/audio_file.hpp"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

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
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
    if (length == 0) fail(path, "no samples");

    const int channels = wav_format.channels > 2 ? 2 : wav_format.channels;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav_format.format, wav_format.channels, wav_format.freq, AUDIO_S16SYS,
                          Uint8(channels), wav_format.freq) < 0)
        fail(path, SDL_GetError());
    std::vector<Uint8> work(std::size_t(length) * std::size_t(cvt.len_mult));
    std::memcpy(work.data(), raw, length);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) fail(path, SDL_GetError());
    const std::size_t bytes = cvt.needed ? std::size_t(cvt.len_cvt) : length;

    PcmData pcm;
    pcm.channels = channels;
    pcm.sample_rate = wav_format.freq;
    pcm.samples.resize(bytes / sizeof(std::int16_t));
    std::memcpy(pcm.samples.data(), work.data(), pcm.samples.size() * sizeof(std::int16_t));
    return pcm;
}

PcmData read_ogg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) fail(path, "not an Ogg Vorbis file");
    std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owned(&file, &ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2)
        fail(path, "only mono and stereo Ogg files are read");

    PcmData pcm;
    pcm.channels = info->channels;
    pcm.sample_rate = int(info->rate);
    const int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    char chunk[16384];
    int section = 0;
    for (;;) {
        long got = ov_read(&file, chunk, sizeof chunk, big_endian, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) fail(path, "damaged Ogg data");
        const std::size_t old = pcm.samples.size();
        pcm.samples.resize(old + std::size_t(got) / 2);
        std::memcpy(pcm.samples.data() + old, chunk, std::size_t(got) / 2 * 2);
    }
    return pcm;
}

}  // namespace

PcmData read_audio_file(const std::string& path) {
    PcmData pcm = ends_with(path, ".ogg") ? read_ogg(path) : read_wav(path);
    if (pcm.frames() == 0) fail(path, "no samples");
    return pcm;
}

}  // namespace engine
