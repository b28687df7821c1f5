#pragma once
// The engine's sound: owns the program's AudioDevice (current while the system lives) and, every
// frame at the tween stage, moves it on by the real frame time, so finished sounds end, sources
// report it and mixer changes reach what plays.
#include "engine/audio/audio_device.hpp"
#include "engine/core/system.hpp"

namespace engine {

class AudioSystem : public System {
  public:
    explicit AudioSystem(const AudioDeviceDesc& desc = {}) : device_(desc) {}

    AudioDevice& device() { return device_; }
    void advance(Engine& engine) override;

  private:
    AudioDevice device_;
};

}  // namespace engine
