/*
 * Plays a clip through the current AudioDevice and keeps the voice ids it gets back: one main
 * voice for play and a list for overlapping one-shots. Setters store their value, and those that
 * affect sound then send new settings to the held voices. The device is fetched on first need by
 * device(), which also drops the clip pointer and voice ids left from a device that is gone. An id
 * of 0 means no voice.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

TypeInfo AudioSource::describe() {
    return engine::describe<AudioSource>("AudioSource")
        .property("clip", &AudioSource::clip, &AudioSource::set_clip)
        .property("volume", &AudioSource::volume, &AudioSource::set_volume)
        .property("pitch", &AudioSource::pitch, &AudioSource::set_pitch)
        .property("loop", &AudioSource::loop, &AudioSource::set_loop)
        .property("mute", &AudioSource::mute, &AudioSource::set_mute)
        .property("play_on_create", &AudioSource::play_on_create, &AudioSource::set_play_on_create)
        .property("group", &AudioSource::group, &AudioSource::set_group)
        .property("max_distance", &AudioSource::max_distance, &AudioSource::set_max_distance)
        .operation("play", &AudioSource::play)
        .operation("stop", &AudioSource::stop);
}

// A device that went away (a test's, or at shutdown) took its voices with it; the source then
// starts over on the current one.
AudioDevice& AudioSource::device() {
    if (!device_) {
        // The clip pointer and voice ids belong to the former device, so they are cleared
        // together, and load_tried_ is reset to make the clip load again.
        device_.reset(&AudioDevice::current());
        clip_ = nullptr;
        load_tried_ = false;
        main_voice_ = 0;
        one_shots_.clear();
    }
    return *device_;
}

const AudioClip* AudioSource::loaded_clip() {
    // Must run before the test below, because it may reset load_tried_.
    AudioDevice& d = device();
    // A failed load is remembered too: a missing sound is asked for once per name and device, not
    // at every play.
    if (!load_tried_ || loaded_name_ != clip_name_) {
        load_tried_ = true;
        loaded_name_ = clip_name_;
        clip_ = clip_name_.empty() ? nullptr : d.clip(clip_name_);
    }
    return clip_;
}

void AudioSource::set_clip(std::string name) {
    if (name == clip_name_) return;
    // Only a real change gets here, so setting the same name again does not interrupt the sound.
    // The new clip is loaded at the next loaded_clip call.
    stop();
    clip_name_ = std::move(name);
}

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    refresh_voices();
}

void AudioSource::set_pitch(float pitch) {
    pitch_ = pitch;
    refresh_voices();
}

void AudioSource::set_loop(bool loop) {
    loop_ = loop;
    refresh_voices();
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    refresh_voices();
}

void AudioSource::set_group(std::string group) {
    group_ = std::move(group);
    refresh_voices();
}

// Only volume_ is limited to 1, so a one-shot can exceed it: volume 0.8 with scale 1.5 gives 1.2.
VoiceSettings AudioSource::settings(float scale, bool loop) const {
    return {volume_ * scale, mute_, pitch_, loop, group_};
}

// Only touches the device when something plays, so data loading (possibly off the main thread)
// never reaches it.
void AudioSource::refresh_voices() {
    if (!device_) return;
    if (main_voice_) device_->change(main_voice_, settings(1, loop_));
    // Each one-shot keeps the scale it was started with, so a new volume changes them in
    // proportion, and loop stays false for them.
    for (const OneShot& shot : one_shots_) device_->change(shot.voice, settings(shot.scale, false));
}

// Without this the list would grow with every one-shot, as voices that end by themselves do not
// remove their entries.
void AudioSource::forget_finished() {
    if (!device_) return;
    if (main_voice_ && !device_->playing(main_voice_)) main_voice_ = 0;
    std::erase_if(one_shots_, [this](const OneShot& s) { return !device_->playing(s.voice); });
}

void AudioSource::play() {
    if (!is_active_and_enabled()) return;
    // Goes through device(), so device_ is set for the calls below.
    const AudioClip* c = loaded_clip();
    if (!c) return;
    // Only the main voice restarts; one-shots already sounding go on.
    if (main_voice_) device_->stop(main_voice_);
    main_voice_ = device_->play(*c, settings(1, loop_));
}

void AudioSource::play_once(float volume_scale) {
    if (!is_active_and_enabled()) return;
    const AudioClip* c = loaded_clip();
    if (!c) return;
    forget_finished();
    // A negative scale becomes 0, which still starts a voice, but a silent one.
    const float scale = std::max(volume_scale, 0.0f);
    // A voice of 0 means that nothing started, so there is nothing to record.
    if (VoiceId voice = device_->play(*c, settings(scale, false))) one_shots_.push_back({voice, scale});
}

void AudioSource::stop() {
    if (!device_) return;
    if (main_voice_) device_->stop(main_voice_);
    for (const OneShot& shot : one_shots_) device_->stop(shot.voice);
    main_voice_ = 0;
    one_shots_.clear();
}

bool AudioSource::is_playing() const {
    // Asking does not fetch a device: a source without one has no voices.
    if (!device_) return false;
    if (main_voice_ && device_->playing(main_voice_)) return true;
    return std::any_of(one_shots_.begin(), one_shots_.end(),
                       [this](const OneShot& s) { return device_->playing(s.voice); });
}

std::vector<VoiceId> AudioSource::voices() const {
    std::vector<VoiceId> out;
    if (!device_) return out;
    if (main_voice_ && device_->playing(main_voice_)) out.push_back(main_voice_);
    for (const OneShot& s : one_shots_)
        if (device_->playing(s.voice)) out.push_back(s.voice);
    return out;
}

void AudioSource::on_create() {
    // Loads ahead of the first play, so that play need not wait for the file.
    loaded_clip();
    if (!group_.empty() && !device().mixer().has_group(group_))
        log::warning("audio: " + object().path() + " routes to no mixer group \"" + group_ +
                     "\"; heard at unity");
}

void AudioSource::on_enable() {
    if (play_on_create_) play();
}

void AudioSource::on_disable() {
    // The voices are given up, not paused, so enabling the source again cannot resume them.
    stop();
}

void AudioSource::on_destroy() {
    stop();
}

}  // namespace engine
