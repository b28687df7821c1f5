#pragma once
// A sound on a scene object: one clip with its volume, pitch, loop flag, mute flag and mixer group.
//
//   play()            plays the clip from its start; a playing clip restarts.
//   play_once(scale)  plays the clip once more at volume x scale, over whatever the source already
//                     plays; calls overlap. One-shots never loop.
//   stop()            stops everything the source plays.
//   is_playing()      true while the clip or any one-shot still sounds (a muted source still plays).
// Volume (clamped to 0..1), pitch, mute and loop apply at once to everything the source plays.
// Changing the clip stops the source. A source plays only while its object is active and it is
// enabled: being disabled or destroyed stops it, and with "play_on_create" it plays each time it
// becomes active (first when created).
//
// "max_distance" is the distance within which the sound counts as heard; sounds are not attenuated
// by distance (a 2D game), so it only serves code that asks. Clips are loaded when the source is
// created (on the main thread), from the current AudioDevice; names as AudioDevice::clip.
#include <string>
#include <vector>

#include "engine/audio/audio_device.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {

class AudioSource : public Component {
  public:
    static TypeInfo describe();

    std::string clip() const { return clip_name_; }
    void set_clip(std::string name);
    float volume() const { return volume_; }
    void set_volume(float volume);
    float pitch() const { return pitch_; }
    void set_pitch(float pitch);
    bool loop() const { return loop_; }
    void set_loop(bool loop);
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    std::string group() const { return group_; }
    void set_group(std::string group);
    float max_distance() const { return max_distance_; }
    void set_max_distance(float distance) { max_distance_ = distance; }
    bool play_on_create() const { return play_on_create_; }
    void set_play_on_create(bool play) { play_on_create_ = play; }

    void play();
    void play_once(float volume_scale = 1);
    void stop();
    bool is_playing() const;

    // The loaded clip (nullptr when the name is empty or the sound is missing).
    const AudioClip* loaded_clip();
    // Voices now sounding (the clip and one-shots), for inspection.
    std::vector<VoiceId> voices() const;

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    AudioDevice& device();
    VoiceSettings settings(float scale, bool loop) const;
    void refresh_voices();
    void forget_finished();

    std::string clip_name_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool play_on_create_ = false;
    std::string group_ = "sound_fx";
    float max_distance_ = 500;

    Ref<AudioDevice> device_;
    const AudioClip* clip_ = nullptr;
    std::string loaded_name_;
    bool load_tried_ = false;
    VoiceId main_voice_ = 0;
    std::vector<OneShot> one_shots_;
};

}  // namespace engine
