#pragma once
// The sound output of the program: one backend (OpenAL Soft, or silent when no device can be opened
// or none is wanted), the clips loaded from files by name, the mixer, the listener's master volume
// and the voices that play. Audio sources (AudioSource) play through the current device.
//
// A voice is one playing of one clip. Its gain is, each factor in 0..1:
//   source volume x one-shot scale x mixer group gain, 0 when muted; times the master volume.
// Finished voices are dropped by update(), which the AudioSystem calls every frame with the real
// frame time (sound does not stop when the game's time scale is 0; the pause uses the master volume).
//
// Clip names: "coin" is <generated>/sound/coin.wav, else <generated>/sound/coin.ogg; a name ending
// in ".wav" or ".ogg" is a file, relative to the generated folder unless absolute.
//
// One device is current at a time: the one made last and still alive (destroy them in reverse order
// of making). Without any, current() is a process-wide silent device. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class SilentBackend;

struct AudioDeviceDesc {
    // Never open a device (--headless, tests).
    bool silent = false;
    // The output to open; empty: the system's default.
    std::string device_name;
    // Voices that may play at once; a sound started beyond that is dropped (logged).
    int max_voices = 128;
    AudioMixerDesc mixer;
};

using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;  // 0..1, already scaled for one-shots
    bool mute = false;
    float pitch = 1;
    bool loop = false;
    std::string group;  // mixer group
};

class AudioDevice {
  public:
    // Opens OpenAL Soft unless desc.silent; falls back to silence (logged) when no device opens.
    explicit AudioDevice(const AudioDeviceDesc& desc = {});
    explicit AudioDevice(std::unique_ptr<AudioBackend> backend, AudioMixerDesc mixer = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice& current();
    // Drops the process-wide silent device (class-wide state reset), so no mixer setting or master
    // volume carries over into the next test or run. Does nothing while another device is current.
    static void reset_fallback();
    const Lifetime& lifetime() const { return lifetime_; }

    AudioBackend& backend() { return *backend_; }
    bool silent() const { return backend_->silent(); }

    // OpenAL Soft unless desc.silent; the silent backend (logged) when no device opens.
    static std::unique_ptr<AudioBackend> open_backend(const AudioDeviceDesc& desc);
    // Plays on another backend from now on: every voice keeps its id and settings and starts again
    // there from its beginning; clips are decoded again as they play. A browser allows sound only
    // after the player's first tap or key, so the page plays silently until then and opens the output
    // through this.
    void use_backend(std::unique_ptr<AudioBackend> backend);
    AudioMixer& mixer() { return mixer_; }

    // The listener's volume, 0..1, over everything.
    void set_master_volume(float volume);
    float master_volume() const { return master_volume_; }

    // Finds the file and reads its length on first use and keeps it; nullptr (logged once) when the
    // clip cannot be found or read. The sound itself is decoded the first time it plays (never on
    // the silent backend, which needs only the length).
    const AudioClip* clip(const std::string& name);

    // Plays a clip from its start. 0 when no voice is free or the sound cannot be decoded (logged once).
    VoiceId play(const AudioClip& clip, const VoiceSettings& settings);
    void change(VoiceId voice, const VoiceSettings& settings);
    void stop(VoiceId voice);
    bool playing(VoiceId voice) const;
    // The gain the voice is played at before the master volume (0 for unknown voices).
    float voice_gain(VoiceId voice) const;
    std::size_t voice_count() const { return voices_.size(); }

    // Real seconds since the last call: moves silent voices on, drops finished ones and applies
    // mixer changes.
    void update(double seconds);

  private:
    struct Voice {
        ChannelId channel;
        VoiceSettings settings;
        const AudioClip* clip;
    };
    ChannelSettings channel_settings(const VoiceSettings& s) const;
    std::vector<std::string> clip_files(const std::string& name) const;
    BufferId buffer_of(const AudioClip& clip);
    // Stops every voice and frees every buffer on the backend.
    void release_backend();

    std::unique_ptr<AudioBackend> backend_;
    SilentBackend* silent_backend_;  // the backend when it is the silent one
    AudioMixer mixer_;
    std::uint64_t applied_mixer_revision_ = 0;
    float master_volume_ = 1;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;  // nullptr: missing, already reported
    std::map<VoiceId, Voice> voices_;
    VoiceId next_voice_ = 1;
    bool reported_full_ = false;
    AudioDevice* previous_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace engine
