#pragma once

#include "tools/synth/audio_buffer.hpp"
#include "tools/synth/effect_recipe.hpp"

namespace synth {

// Renders the recipe into a finished clip: layers mixed, looped if asked,
// through the room, normalised, and a one-shot's silent tail trimmed.
AudioBuffer render_effect(const EffectRecipe& recipe);

}  // namespace synth
