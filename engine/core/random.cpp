/*
 * Draws every number from one shared, unlocked generator, so each draw shifts the sequence later
 * calls see.
 */
#include "engine/core/random.hpp"

#include <random>

namespace engine::random {
namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 g(20261223);
    return g;
}
}  // namespace

void seed(std::uint64_t s) {
    generator().seed(s);
}

float value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator());
}

float range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(generator());
}

int range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

}  // namespace engine::random
