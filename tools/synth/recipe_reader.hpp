#pragma once
// Turns a recipe file's text into an effect or a song description
// (the format is described in data/sound/README.md) and renders it.

#include <string_view>
#include <variant>

#include "tools/synth/audio_buffer.hpp"
#include "tools/synth/effect_recipe.hpp"
#include "tools/synth/song_recipe.hpp"

namespace synth {

using Recipe = std::variant<EffectRecipe, SongRecipe>;

// Throws std::runtime_error naming the faulty member.
Recipe read_recipe(std::string_view json_text);
AudioBuffer render_recipe(const Recipe& recipe);

}  // namespace synth
