/*
 * Holds the groups' volumes in decibels and turns them into linear gains when asked. Volumes are
 * written and read by exposed parameter, gains are looked up by group name. A successful write
 * raises the revision, which a caller that keeps gains can compare.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

float decibels_to_gain(float decibels) {
    // Written as a negated test so that NaN also gives silence. Above the limit, -20 dB gives 0.1
    // and 20 dB gives 10.
    if (!(decibels > kSilentDecibels)) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

AudioMixer::AudioMixer(AudioMixerDesc desc) : groups_(std::move(desc.groups)) {}

bool AudioMixer::set_float(std::string_view parameter, float decibels) {
    // If several groups share a parameter, only the first one is changed.
    auto it = std::find_if(groups_.begin(), groups_.end(),
                           [&](const MixerGroupDesc& g) { return g.exposed_parameter == parameter; });
    if (it == groups_.end()) {
        log::warning("audio: the mixer exposes no parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    it->volume_db = decibels;
    ++revision_;
    return true;
}

bool AudioMixer::get_float(std::string_view parameter, float& decibels) const {
    for (const auto& g : groups_)
        if (g.exposed_parameter == parameter) {
            decibels = g.volume_db;
            return true;
        }
    return false;
}

bool AudioMixer::has_group(std::string_view group) const {
    return std::any_of(groups_.begin(), groups_.end(),
                       [&](const MixerGroupDesc& g) { return g.name == group; });
}

float AudioMixer::group_gain(std::string_view group) const {
    for (const auto& g : groups_)
        if (g.name == group) return decibels_to_gain(g.volume_db);
    return 1;
}

}  // namespace engine
