#pragma once
// Named looping animation states from data/render/animations/<set>.json:
//   {"states": {
//      "peniaz02": {"length": 0.6, "frames": ["coin_0", "coin_1", "coin_2"]},
//      "kyvanie":  {"length": 2, "keys": [{"time": 0, "rotation": -5}, {"time": 1, "rotation": 5},
//                                         {"time": 2, "rotation": -5}]}}}
// Frames are sprites shown for equal parts of the length. Keys set the object's local "position"
// ([x, y]), "rotation" (degrees) and "scale" ([x, y]) at a time in seconds, blended linearly between
// keys; a channel no key names is left alone. "loop": false holds the last pose instead of repeating.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Sprite;

struct AnimationKey {
    float time = 0;
    std::optional<Vec2> position;
    std::optional<float> rotation;
    std::optional<Vec2> scale;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<const Sprite*> frames;
    std::vector<AnimationKey> keys;  // by time
};

class AnimationLibrary {
  public:
    // The states of a set, read once and kept. Throws std::runtime_error naming the file on errors
    // (also for unknown sprites).
    static const std::map<std::string, AnimationClip>& set(const std::string& name);
    static void clear();
};

}  // namespace engine
