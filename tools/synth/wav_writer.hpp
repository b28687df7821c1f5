#pragma once

#include <string>

#include "tools/synth/audio_buffer.hpp"

namespace synth {

// Writes 16-bit PCM at the synthesizer's rate. The file appears under its
// name only once complete (written beside it, then renamed), so a failed
// build never leaves a truncated clip that looks up to date.
// Samples outside -1..1 are clamped. Throws std::runtime_error on I/O failure.
void write_wav(const std::string& path, const AudioBuffer& buffer);

}  // namespace synth
