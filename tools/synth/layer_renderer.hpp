#pragma once

#include <vector>

#include "tools/synth/layer_desc.hpp"

namespace synth {

class Random;

// Renders one layer from its start until its release has died away, as mono
// samples at the synthesizer's sample rate. Noise and unison phases draw from `random`.
std::vector<float> render_layer(const LayerDesc& layer, const NotePlay& play, Random& random);

}  // namespace synth
