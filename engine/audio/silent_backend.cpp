/*
 * Imitates playback with arithmetic alone: buffers are lengths in seconds, and channels are
 * positions that advance() moves. start() copies the buffer's length into the channel, so
 * destroying the buffer later leaves running channels unaffected.
 */
#include "engine/audio/silent_backend.hpp"

#include <cmath>

namespace engine {

BufferId SilentBackend::create_buffer(const PcmData& pcm) {
    return create_buffer(pcm.duration());
}

BufferId SilentBackend::create_buffer(double seconds) {
    buffers_[next_buffer_] = seconds;
    return next_buffer_++;
}

void SilentBackend::destroy_buffer(BufferId buffer) {
    buffers_.erase(buffer);
}

// Ids count up from 1, which leaves 0 free to mean an unknown buffer or no free channel. A channel
// that has run out still takes a slot until stop() erases it.
ChannelId SilentBackend::start(BufferId buffer, const ChannelSettings& settings) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || int(channels_.size()) >= max_channels_) return 0;
    channels_.emplace(next_channel_, Channel{it->second, 0, settings});
    return next_channel_++;
}

void SilentBackend::change(ChannelId channel, const ChannelSettings& settings) {
    if (auto it = channels_.find(channel); it != channels_.end()) it->second.settings = settings;
}

void SilentBackend::stop(ChannelId channel) {
    channels_.erase(channel);
}

bool SilentBackend::playing(ChannelId channel) const {
    auto it = channels_.find(channel);
    return it != channels_.end() && it->second.playing;
}

void SilentBackend::advance(double seconds) {
    for (auto& [id, c] : channels_) {
        if (!c.playing) continue;
        c.position += seconds * clamp_pitch(c.settings.pitch);
        // With a duration of 2 s, a looping channel that reaches 2.5 wraps to 0.5. A zero-length
        // loop ends instead, since fmod by 0 gives NaN.
        if (c.position < c.duration) continue;
        if (c.settings.loop && c.duration > 0)
            c.position = std::fmod(c.position, c.duration);
        else
            c.playing = false;
    }
}

}  // namespace engine
