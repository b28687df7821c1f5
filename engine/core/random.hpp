#pragma once
// The game's random numbers. One generator for the whole run, seeded at start-up: a fixed seed in
// headless runs and tests keeps runs repeatable.
#include <cstdint>

namespace engine::random {

void seed(std::uint64_t seed);
// Uniform in [min, max) for floats; min when max <= min.
float range(float min, float max);
// Uniform integer in [min, max) (the upper end excluded); min when max <= min.
int range(int min, int max);
// Uniform in [0, 1).
float value();

}  // namespace engine::random
