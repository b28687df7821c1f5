/*
 * Keeps one process-wide table of layer names, where a name's position is its layer index and its
 * bit in a mask. Lookups, masks and edits all go through table(), which takes no lock. load()
 * replaces the whole table, while set_name() changes one slot.
 */
#include "engine/core/layers.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/scene_loader.hpp"

namespace engine {

std::array<std::string, kLayerCount>& Layers::table() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

int Layers::index(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& t = table();
    for (int i = 0; i < kLayerCount; ++i)
        if (t[i] == name) return i;
    return -1;
}

const std::string& Layers::name(int index) {
    static const std::string none;
    return (index >= 0 && index < kLayerCount) ? table()[index] : none;
}

void Layers::set_name(int index, std::string name) {
    if (index >= 0 && index < kLayerCount) table()[index] = std::move(name);
}

void Layers::load(const std::string& file) {
    nlohmann::json doc = read_json_file(file);
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array())
        throw LoadError(file + ": expected an object with a \"layers\" list");
    const auto& list = doc["layers"];
    if (list.size() > kLayerCount) throw LoadError(file + ": layers: at most 32 names");
    std::array<std::string, kLayerCount> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string())
            throw LoadError(file + ": layers: item " + std::to_string(i) + ": expected a string");
        names[i] = list[i].get<std::string>();
    }
    // Assigned only once every item has passed, so a load that throws leaves the old table; slots
    // past the end of the list become empty.
    table() = names;
}

void Layers::reset() {
    table() = {};
    table()[0] = "Default";
}

LayerMask Layers::mask(std::initializer_list<std::string_view> names) {
    LayerMask m = 0;
    // Names without a layer add no bit; layers 0 and 3 give 1 | 8 = 9.
    for (auto n : names)
        if (int i = index(n); i >= 0) m |= 1u << i;
    return m;
}

}  // namespace engine
