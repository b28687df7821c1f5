#pragma once
// A sound effect: layers summed into one clip, optionally made into a loop.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/audio_buffer.hpp"
#include "tools/synth/layer_desc.hpp"
#include "tools/synth/reverb.hpp"

namespace synth {

struct EffectRecipe {
    int channels = 1;
    double length = 0.0;           // seconds; 0 = until the last layer (and the room) falls silent
    bool loop = false;             // `length` is then the loop's period
    double loop_crossfade = 0.05;  // seconds of the seam's crossfade
    CrossfadeShape crossfade_shape = CrossfadeShape::power;
    double peak_db = -1.0;  // the peak, or with a role the ceiling for peaks
    std::string role;       // a loudness role (tools/synth/loudness.hpp); none: peak normalised
    std::uint64_t seed = 1;
    ReverbDesc reverb;
    std::vector<LayerDesc> layers;
};

}  // namespace synth
