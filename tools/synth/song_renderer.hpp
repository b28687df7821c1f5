#pragma once

#include "tools/synth/audio_buffer.hpp"
#include "tools/synth/song_recipe.hpp"

namespace synth {

// Renders the whole song as a stereo loop: notes ringing past the end, and
// the room's tail, continue at the start, so the clip repeats without a seam.
AudioBuffer render_song(const SongRecipe& recipe);

}  // namespace synth
