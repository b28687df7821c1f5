#pragma once
// Fixed-seed generator (SplitMix64). The standard distributions differ between
// library implementations, so every draw is computed here to keep the
// generated clips byte-identical everywhere.

#include <cstdint>

namespace synth {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [low, high).
    double range(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform in [-1, 1): white noise.
    double noise() { return range(-1.0, 1.0); }

  private:
    std::uint64_t state_;
};

}  // namespace synth
