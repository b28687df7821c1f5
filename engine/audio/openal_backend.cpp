/*
 * Plays uploaded buffers through OpenAL Soft, either on a sound output or on a loopback device
 * that mixes when render is called. Callers hold channel ids, which channels_ maps to OpenAL
 * sources taken from a pool. Ids count upward, so the id of a stopped channel finds nothing and is
 * ignored even after its source serves another sound. A channel keeps its source until stop, also
 * when its sound has ended. OpenAL calls act on the current context, so methods select their own
 * first.
 */
#include "engine/audio/openal_backend.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Takes charge of the device on failure: no OpenAlBackend exists yet to close it, so the context
// and the device are released here before the throw.
ALCcontext* create_context(ALCdevice* device, const ALCint* attributes, const std::string& what) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        throw AudioDeviceError("cannot start sound on " + what);
    }
    // Sounds are not placed in space: no attenuation by distance, no panning.
    alDistanceModel(AL_NONE);
    return context;
}

void apply(ALuint source, const ChannelSettings& s) {
    // OpenAL rejects a negative gain and would keep the source's former one, so it is raised to 0.
    alSourcef(source, AL_GAIN, s.gain < 0 ? 0 : s.gain);
    alSourcef(source, AL_PITCH, AudioBackend::clamp_pitch(s.pitch));
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(const std::string& device_name, int max_channels) {
    // A null name asks OpenAL for the default output.
    ALCdevice* device = alcOpenDevice(device_name.empty() ? nullptr : device_name.c_str());
    if (!device)
        throw AudioDeviceError("no sound device" +
                               (device_name.empty() ? std::string() : " \"" + device_name + "\""));
    const ALCchar* opened = alcGetString(device, ALC_DEVICE_SPECIFIER);
    std::string name = std::string("OpenAL Soft: ") + (opened ? opened : "default device");
    ALCcontext* context = create_context(device, nullptr, name);
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, name, max_channels, false));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::open_in_memory(int sample_rate, int max_channels) {
    // Extension functions are looked up at run time, here with a null device because none is open
    // yet. A null result means the library lacks the extension.
    auto open_loopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open_loopback) throw AudioDeviceError("this OpenAL has no in-memory device");
    ALCdevice* device = open_loopback(nullptr);
    if (!device) throw AudioDeviceError("cannot open an in-memory sound device");
    // Pairs of key and value, ended by 0. Stereo and short must agree with render, which hands
    // over two int16_t per frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 sample_rate,
                                 0};
    ALCcontext* context = create_context(device, attributes, "the in-memory device");
    return std::unique_ptr<OpenAlBackend>(
        new OpenAlBackend(device, context, "OpenAL Soft: in memory", max_channels, true));
}

// Takes over the device and context, which the destructor releases.
OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, std::string name, int max_channels,
                             bool in_memory)
    : device_(device),
      context_(context),
      name_(std::move(name)),
      max_channels_(max_channels),
      in_memory_(in_memory) {}

OpenAlBackend::~OpenAlBackend() {
    make_current();
    // Sources still in use join the free ones, so a single call deletes them all.
    for (auto& [id, source] : channels_) {
        alSourceStop(source);
        free_sources_.push_back(source);
    }
    if (!free_sources_.empty()) alDeleteSources(ALsizei(free_sources_.size()), free_sources_.data());
    // The order matters: sources are deleted while their context is current, the context is
    // released before it is destroyed, and the device that carried it closes last.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Several devices may exist at once (a test's next to the game's); each call speaks to its own.
void OpenAlBackend::make_current() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

BufferId OpenAlBackend::create_buffer(const PcmData& pcm) {
    make_current();
    // Clears any earlier error, so the check below reports only on this buffer.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: 1000 stereo frames are 2000 samples and 4000 bytes.
    alBufferData(buffer, format, pcm.samples.data(), ALsizei(pcm.samples.size() * sizeof(std::int16_t)),
                 pcm.sample_rate);
    // One check covers both making and filling the buffer. The id is still 0 if making it failed,
    // and then there is nothing to delete.
    if (alGetError() != AL_NO_ERROR) {
        if (buffer) alDeleteBuffers(1, &buffer);
        log::error("audio: OpenAL refused a sound buffer");
        return 0;
    }
    return buffer;
}

void OpenAlBackend::destroy_buffer(BufferId buffer) {
    make_current();
    ALuint b = buffer;
    alDeleteBuffers(1, &b);
}

unsigned OpenAlBackend::take_source() {
    if (!free_sources_.empty()) {
        unsigned source = free_sources_.back();
        free_sources_.pop_back();
        return source;
    }
    // Counts every source made, pooled or in use, and never goes down. With a limit of 128, a
    // 129th channel gets 0 until another is stopped.
    if (sources_made_ >= max_channels_) return 0;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // OpenAL may run out of sources before max_channels_ is reached; the caller sees the same 0.
    if (alGetError() != AL_NO_ERROR) return 0;
    ++sources_made_;
    // A position of zero relative to the listener keeps the source on it. This stays with the
    // source, so reuse need not set it again.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    return source;
}

ChannelId OpenAlBackend::start(BufferId buffer, const ChannelSettings& settings) {
    make_current();
    unsigned source = take_source();
    if (!source) return 0;
    alSourcei(source, AL_BUFFER, ALint(buffer));
    // Sets gain, pitch and looping together, so nothing remains from the channel that used this
    // source before.
    apply(source, settings);
    alSourcePlay(source);
    channels_[next_channel_] = source;
    // Ids start at 1, which leaves 0 to mean that no channel started.
    return next_channel_++;
}

void OpenAlBackend::change(ChannelId channel, const ChannelSettings& settings) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return;
    make_current();
    apply(it->second, settings);
}

void OpenAlBackend::stop(ChannelId channel) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return;
    make_current();
    alSourceStop(it->second);
    // OpenAL refuses to delete a buffer that is still attached to a source, so it is detached
    // before the source goes back to the pool.
    alSourcei(it->second, AL_BUFFER, 0);
    free_sources_.push_back(it->second);
    channels_.erase(it);
}

// A sound that has ended gives false but its channel stays in the map; stop is what frees the
// source.
bool OpenAlBackend::playing(ChannelId channel) const {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return false;
    make_current();
    ALint state = AL_STOPPED;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlBackend::set_listener_gain(float gain) {
    make_current();
    alListenerf(AL_GAIN, gain < 0 ? 0 : gain);
}

std::vector<std::int16_t> OpenAlBackend::render(int frames) {
    if (!in_memory_ || frames <= 0) return {};
    // Two samples per frame, left and right: 480 frames need 960 values.
    std::vector<std::int16_t> out(std::size_t(frames) * 2);
    auto render_samples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    make_current();
    // Mixing is what moves sound forward on this device: at 48000 Hz, 480 frames advance it by 10
    // ms.
    render_samples(device_, out.data(), frames);
    return out;
}

}  // namespace engine
