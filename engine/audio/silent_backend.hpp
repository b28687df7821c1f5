#pragma once
// The backend for runs without a sound device (--headless, tests, machines with no output): nothing is
// heard, but every channel keeps the same state a device would, with time moved by advance().
#include <map>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class SilentBackend : public AudioBackend {
  public:
    explicit SilentBackend(int max_channels = 128) : max_channels_(max_channels) {}

    std::string name() const override { return "silent"; }
    bool silent() const override { return true; }
    BufferId create_buffer(const PcmData& pcm) override;
    // A buffer known by its length alone: silence needs no samples.
    BufferId create_buffer(double seconds);
    void destroy_buffer(BufferId buffer) override;
    ChannelId start(BufferId buffer, const ChannelSettings& settings) override;
    void change(ChannelId channel, const ChannelSettings& settings) override;
    void stop(ChannelId channel) override;
    bool playing(ChannelId channel) const override;
    void set_listener_gain(float) override {}
    void advance(double seconds) override;

  private:
    struct Channel {
        double duration;
        double position = 0;  // seconds into the buffer
        ChannelSettings settings;
        bool playing = true;
    };

    int max_channels_;
    std::map<BufferId, double> buffers_;  // duration in seconds
    std::map<ChannelId, Channel> channels_;
    BufferId next_buffer_ = 1;
    ChannelId next_channel_ = 1;
};

}  // namespace engine
