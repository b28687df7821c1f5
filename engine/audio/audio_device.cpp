/*
 * Turns requests to play clips into channels of one backend and keeps both clips and voices in
 * maps. A clip goes through two steps: a lookup by name finds the file and its length, and the
 * first play makes the backend buffer. Voices hold their own settings, so gains can be worked out
 * again when the mixer changes and voices can be restarted when the backend is replaced. Devices
 * form a stack through a shared current pointer, each remembering the one before it. Regular
 * updates are needed to free the channels of sounds that have ended.
 */
#include "engine/audio/audio_device.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_file.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"

namespace engine {
namespace {

AudioDevice*& current_slot() {
    static AudioDevice* current = nullptr;
    return current;
}

// Built on first use and destroyed at program exit. The device's destructor still reads the
// current slot then, which works because that slot is a plain pointer with no destructor.
std::unique_ptr<AudioDevice>& fallback_slot() {
    static std::unique_ptr<AudioDevice> fallback;
    return fallback;
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the ending. For "coin.wav" and ".wav" the comparison starts at 8 - 4 = 4.
bool ends_with(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

std::unique_ptr<AudioBackend> AudioDevice::open_backend(const AudioDeviceDesc& desc) {
    if (!desc.silent) {
        try {
            auto backend = OpenAlBackend::open(desc.device_name, desc.max_voices);
            log::info("audio: " + backend->name());
            return backend;
        } catch (const AudioDeviceError& e) {
            log::warning(std::string("audio: ") + e.what() + "; playing silently");
        }
    }
    return std::make_unique<SilentBackend>(desc.max_voices);
}

AudioDevice::AudioDevice(const AudioDeviceDesc& desc) : AudioDevice(open_backend(desc), desc.mixer) {}

// The initializers rely on the member order: the cast reads backend_ and the revision reads
// mixer_. Starting from the mixer's own revision keeps the first update from resending unchanged
// gains.
AudioDevice::AudioDevice(std::unique_ptr<AudioBackend> backend, AudioMixerDesc mixer)
    : backend_(std::move(backend)),
      silent_backend_(dynamic_cast<SilentBackend*>(backend_.get())),
      mixer_(std::move(mixer)),
      applied_mixer_revision_(mixer_.revision()) {
    previous_ = current_slot();
    current_slot() = this;
}

AudioDevice::~AudioDevice() {
    lifetime_.end();
    release_backend();
    if (current_slot() == this) current_slot() = previous_;
}

void AudioDevice::release_backend() {
    // Channels stop before buffers go, as the backend requires. The entries in voices_ stay,
    // because a change of backend restarts them from there.
    for (auto& [id, voice] : voices_) backend_->stop(voice.channel);
    for (auto& [name, clip] : clips_)
        if (clip && clip->buffer) backend_->destroy_buffer(clip->buffer);
}

void AudioDevice::use_backend(std::unique_ptr<AudioBackend> backend) {
    release_backend();
    // Buffer ids belong to the backend that made them, so they are cleared and made anew on
    // demand.
    for (auto& [name, clip] : clips_)
        if (clip) clip->buffer = 0;  // a file that did not decode stays unplayable
    backend_ = std::move(backend);
    silent_backend_ = dynamic_cast<SilentBackend*>(backend_.get());
    backend_->set_listener_gain(master_volume_);
    // Only this device's clips are known to be alive: a voice of another device's clip ends here.
    auto owned = [this](const AudioClip* clip) {
        return std::any_of(clips_.begin(), clips_.end(),
                           [clip](const auto& entry) { return entry.second.get() == clip; });
    };
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const BufferId buffer = owned(voice.clip) ? buffer_of(*voice.clip) : 0;
        // A voice whose buffer or channel cannot be had on the new backend gets channel 0 and is
        // dropped on the next line.
        voice.channel = buffer ? backend_->start(buffer, channel_settings(voice.settings)) : 0;
        it = voice.channel ? std::next(it) : voices_.erase(it);
    }
}

AudioDevice& AudioDevice::current() {
    // The constructor puts the new device in the current slot, so the pointer returned below is
    // set.
    if (!current_slot()) fallback_slot() = std::make_unique<AudioDevice>(std::make_unique<SilentBackend>());
    return *current_slot();
}

void AudioDevice::reset_fallback() {
    if (fallback_slot() && current_slot() == fallback_slot().get()) fallback_slot().reset();
}

void AudioDevice::set_master_volume(float volume) {
    master_volume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->set_listener_gain(master_volume_);
}

std::vector<std::string> AudioDevice::clip_files(const std::string& name) const {
    if (ends_with(name, ".wav") || ends_with(name, ".ogg"))
        return {std::filesystem::path(name).is_absolute() ? name : paths::generated(name)};
    return {paths::generated("sound/" + name + ".wav"), paths::generated("sound/" + name + ".ogg")};
}

const AudioClip* AudioDevice::clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    // The empty entry is made before the search, so a failed lookup is remembered as null and
    // later calls return it without searching or logging again.
    std::unique_ptr<AudioClip>& slot = clips_[name];
    const std::vector<std::string> files = clip_files(name);
    auto file = std::find_if(files.begin(), files.end(), [](const std::string& f) {
        // The error_code overload reports a file system failure as "not found" instead of
        // throwing.
        std::error_code ec;
        return std::filesystem::exists(f, ec);
    });
    if (file == files.end()) {
        log::error("audio: no sound \"" + name + "\" (looked for " + files.front() + ")");
        return nullptr;
    }
    try {
        const AudioFileInfo info = read_audio_info(*file);
        slot = std::make_unique<AudioClip>(
            AudioClip{name, *file, 0, info.channels, info.sample_rate, info.frames, info.duration()});
    } catch (const AudioFileError& e) {
        log::error(std::string("audio: ") + e.what());
    }
    return slot.get();
}

BufferId AudioDevice::buffer_of(const AudioClip& clip) {
    auto it = clips_.find(clip.name);
    if (it == clips_.end() || it->second.get() != &clip) return clip.buffer;  // not one of this device's
    AudioClip& owned = *it->second;
    if (owned.buffer || owned.unplayable) return owned.buffer;
    // Silence needs only the length; a device hears the sound, decoded now, the first time it plays.
    if (silent_backend_) {
        owned.buffer = silent_backend_->create_buffer(owned.duration);
        return owned.buffer;
    }
    try {
        owned.buffer = backend_->create_buffer(read_audio_file(owned.file));
    } catch (const AudioFileError& e) {
        log::error(std::string("audio: ") + e.what());
    }
    // A failed decode or a refused buffer both leave 0 here, and the flag stops later plays from
    // trying again.
    owned.unplayable = owned.buffer == 0;
    return owned.buffer;
}

ChannelSettings AudioDevice::channel_settings(const VoiceSettings& s) const {
    // Volume 0.5 in a group with gain 0.5 gives 0.25; a volume of 1.5 counts as 1. The master
    // volume is left out because the backend applies it as listener gain.
    const float gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f) * mixer_.group_gain(s.group);
    return {gain, s.pitch, s.loop};
}

VoiceId AudioDevice::play(const AudioClip& clip, const VoiceSettings& settings) {
    const BufferId buffer = buffer_of(clip);
    if (!buffer) return 0;
    ChannelId channel = backend_->start(buffer, channel_settings(settings));
    if (!channel) {
        if (!reported_full_)
            log::warning("audio: every voice is in use; \"" + clip.name + "\" and later sounds are dropped");
        reported_full_ = true;
        return 0;
    }
    voices_.emplace(next_voice_, Voice{channel, settings, &clip});
    // Ids start at 1 and only go up, so 0 can mean failure and an old id never reaches a newer
    // voice.
    return next_voice_++;
}

void AudioDevice::change(VoiceId voice, const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.settings = settings;
    backend_->change(it->second.channel, channel_settings(settings));
}

void AudioDevice::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    backend_->stop(it->second.channel);
    voices_.erase(it);
    // A channel is free again, so the next time the voices run out is worth a new warning.
    reported_full_ = false;
}

bool AudioDevice::playing(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && backend_->playing(it->second.channel);
}

float AudioDevice::voice_gain(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : channel_settings(it->second.settings).gain;
}

void AudioDevice::update(double seconds) {
    // Time moves first, so silent voices that end within this step are dropped in the same call.
    backend_->advance(seconds);
    const bool mixer_changed = mixer_.revision() != applied_mixer_revision_;
    applied_mixer_revision_ = mixer_.revision();
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!backend_->playing(it->second.channel)) {
            // A channel that has played out still has to be stopped to be freed for another sound.
            backend_->stop(it->second.channel);
            it = voices_.erase(it);
            reported_full_ = false;
            continue;
        }
        if (mixer_changed) backend_->change(it->second.channel, channel_settings(it->second.settings));
        ++it;
    }
}

}  // namespace engine
