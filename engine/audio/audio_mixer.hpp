#pragma once
// The mixer: named output groups that sources route to, each with a volume in decibels that is
// exposed as a named parameter ("music_volume" for the group "music", "sound_fx_volume" for
// "sound_fx"). 0 dB is unity; -80 dB and below are silence; in between the gain is 10^(dB / 20).
// A source that names no group or an unknown one is heard at unity. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// 10^(dB / 20); 0 at or below kSilentDecibels.
float decibels_to_gain(float decibels);
constexpr float kSilentDecibels = -80.0f;

struct MixerGroupDesc {
    std::string name;
    std::string exposed_parameter;
    float volume_db = 0;
};

struct AudioMixerDesc {
    std::vector<MixerGroupDesc> groups = {{"music", "music_volume"}, {"sound_fx", "sound_fx_volume"}};
};

class AudioMixer {
  public:
    explicit AudioMixer(AudioMixerDesc desc = {});

    // Sets an exposed parameter in dB. False (logged) when no group exposes that name.
    bool set_float(std::string_view parameter, float decibels);
    // The parameter's value in dB; false when no group exposes that name.
    bool get_float(std::string_view parameter, float& decibels) const;

    bool has_group(std::string_view group) const;
    // The linear gain of a group (1 for none or an unknown one).
    float group_gain(std::string_view group) const;
    // Grows with every change, so listeners can tell that gains must be refreshed.
    std::uint64_t revision() const { return revision_; }

  private:
    std::vector<MixerGroupDesc> groups_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
