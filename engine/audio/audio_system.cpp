/*
 * Feeds the device unscaled_delta, so sound ignores scaling of game time.
 */
#include "engine/audio/audio_system.hpp"

#include "engine/core/engine.hpp"

namespace engine {

void AudioSystem::advance(Engine& engine) {
    device_.update(engine.time().unscaled_delta);
}

}  // namespace engine
