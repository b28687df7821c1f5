#pragma once
// The layer under AudioDevice that makes sound: OpenAL Soft on a real or in-memory device, or the
// silent backend when no device can be opened. Both follow one state machine, so a game behaves the
// same with and without sound:
//   start()    a channel plays a buffer from its beginning, at the given gain, pitch and loop flag;
//   playing()  true until a non-looping buffer has played to its end (at pitch p a buffer of d seconds
//              lasts d / p) or the channel is stopped; a looping buffer plays until stopped;
//   change()   gain, pitch and loop flag of a playing channel, at once;
//   stop()     silences the channel and frees it; its id is not used again.
// Gain 0 keeps a channel playing, unheard. Pitch is clamped to [kMinPitch, kMaxPitch].
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/audio/pcm_data.hpp"

namespace engine {

using BufferId = std::uint32_t;
using ChannelId = std::uint32_t;

struct ChannelSettings {
    float gain = 1;   // linear, 0 = silent
    float pitch = 1;  // playback speed factor
    bool loop = false;
};

class AudioBackend {
  public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.0f;

    virtual ~AudioBackend() = default;
    // Names the output in log lines.
    virtual std::string name() const = 0;
    virtual bool silent() const = 0;

    // Keeps the sound for playing; 0 when it could not (logged).
    virtual BufferId create_buffer(const PcmData& pcm) = 0;
    // Every channel playing the buffer must be stopped first.
    virtual void destroy_buffer(BufferId buffer) = 0;

    // 0 when every channel is in use.
    virtual ChannelId start(BufferId buffer, const ChannelSettings& settings) = 0;
    virtual void change(ChannelId channel, const ChannelSettings& settings) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual bool playing(ChannelId channel) const = 0;

    // The listener's gain: scales everything.
    virtual void set_listener_gain(float gain) = 0;
    // Real time passed (seconds). A device plays by itself; the silent backend moves its clock.
    virtual void advance(double seconds) = 0;

    static float clamp_pitch(float pitch) {
        return pitch < kMinPitch ? kMinPitch : (pitch > kMaxPitch ? kMaxPitch : pitch);
    }
};

}  // namespace engine
