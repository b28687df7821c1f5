#pragma once
// OpenAL Soft. Channels are OpenAL sources placed on the listener with distance attenuation off (a 2D
// game: every sound is heard as it is, whatever its place), kept in a pool and reused.
// Buffers are uploaded whole. The listener's gain is the master volume.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class AudioDeviceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class OpenAlBackend : public AudioBackend {
  public:
    // The named output (empty: the system's default). Throws AudioDeviceError when none opens.
    static std::unique_ptr<OpenAlBackend> open(const std::string& device_name, int max_channels = 128);
    // A device that plays into memory, mixed only when render() asks (OpenAL Soft's loopback device):
    // 16-bit stereo at the given rate. Throws AudioDeviceError when the library cannot do it.
    static std::unique_ptr<OpenAlBackend> open_in_memory(int sample_rate, int max_channels = 128);
    ~OpenAlBackend() override;

    std::string name() const override { return name_; }
    bool silent() const override { return false; }
    BufferId create_buffer(const PcmData& pcm) override;
    void destroy_buffer(BufferId buffer) override;
    ChannelId start(BufferId buffer, const ChannelSettings& settings) override;
    void change(ChannelId channel, const ChannelSettings& settings) override;
    void stop(ChannelId channel) override;
    bool playing(ChannelId channel) const override;
    void set_listener_gain(float gain) override;
    void advance(double) override {}

    // In-memory devices only (others give nothing): mixes the next frames, interleaved left, right.
    std::vector<std::int16_t> render(int frames);

  private:
    OpenAlBackend(ALCdevice* device, ALCcontext* context, std::string name, int max_channels, bool in_memory);
    void make_current() const;
    // A free OpenAL source from the pool (made on demand up to the limit), or 0.
    unsigned take_source();

    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    int max_channels_;
    bool in_memory_;
    std::vector<unsigned> free_sources_;
    int sources_made_ = 0;
    std::map<ChannelId, unsigned> channels_;  // our channel id -> OpenAL source
    ChannelId next_channel_ = 1;
};

}  // namespace engine
