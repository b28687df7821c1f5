/*
 * Loads animation sets from JSON and keeps each one in a map for the life of the process or until
 * clear(). A set is parsed completely before it is stored, so a failed load leaves no entry and
 * the next request reads the file again. The clips point to sprites owned elsewhere and are handed
 * out by reference.
 */
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/paths.hpp"
#include "engine/render/animation_clip.hpp"
#include "engine/render/sprite_library.hpp"

namespace engine {
namespace {

std::map<std::string, std::map<std::string, AnimationClip>>& cache() {
    static std::map<std::string, std::map<std::string, AnimationClip>> sets;
    return sets;
}

Vec2 read_pair(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

AnimationClip read_clip(const std::string& name, const nlohmann::json& j) {
    AnimationClip clip;
    clip.name = name;
    clip.length = j.value("length", 1.0f);
    clip.loop = j.value("loop", true);
    // Players divide by the length, so 0 must not get through.
    if (clip.length <= 0) throw std::runtime_error("state \"" + name + "\": length must be above 0");
    for (const auto& f : j.value("frames", nlohmann::json::array()))
        clip.frames.push_back(&SpriteLibrary::global().require(f.get<std::string>()));
    // Keys keep the order of the file. The blending in Animator scans them in that order and
    // expects ascending times.
    for (const auto& k : j.value("keys", nlohmann::json::array())) {
        AnimationKey key;
        key.time = k.at("time").get<float>();
        if (k.contains("position")) key.position = read_pair(k["position"]);
        if (k.contains("rotation")) key.rotation = k["rotation"].get<float>();
        if (k.contains("scale")) key.scale = read_pair(k["scale"]);
        clip.keys.push_back(key);
    }
    return clip;
}

}  // namespace

const std::map<std::string, AnimationClip>& AnimationLibrary::set(const std::string& name) {
    auto it = cache().find(name);
    if (it != cache().end()) return it->second;
    std::string file = paths::data("render/animations/" + name + ".json");
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no animation set " + file);
    std::map<std::string, AnimationClip> clips;
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        for (const auto& [state, body] : j.at("states").items()) clips[state] = read_clip(state, body);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
    return cache()[name] = std::move(clips);
}

void AnimationLibrary::clear() {
    // Destroys the clips, so references and clip pointers obtained through set() must not be used
    // afterwards.
    cache().clear();
}

}  // namespace engine
