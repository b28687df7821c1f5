/*
 * Reads the sprite catalog from JSON into a checked, name-ordered list and answers queries over
 * it. Loading takes the optional defaults first, then builds each sprite on a copy of them, and
 * finally compares atlas names with tile names. The queries filter that one list and return copies
 * in its order, so callers can rely on name order without sorting again.
 */
#include "sprite_catalog.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace atlas {
namespace {

using nlohmann::json;

void read_pivot(const json& node, double& x, double& y) {
    if (!node.is_array() || node.size() != 2) throw std::runtime_error("pivot must be [x, y]");
    x = node[0].get<double>();
    y = node[1].get<double>();
}

// Starts from the defaults, so an absent ppu or pivot keeps the default value, while size is
// required. Tile and atlas are not inherited, and exactly one of them must be given. Messages
// leave out the sprite's name because load() adds it.
SpriteEntry read_sprite(const std::string& name, const json& node, const SpriteEntry& defaults) {
    SpriteEntry entry = defaults;
    entry.name = name;
    const json& size = node.at("size");
    if (!size.is_array() || size.size() != 2) throw std::runtime_error("size must be [width, height]");
    entry.width = size[0].get<int>();
    entry.height = size[1].get<int>();
    if (entry.width <= 0 || entry.height <= 0) throw std::runtime_error("size must be positive");
    entry.pixels_per_unit = node.value("ppu", defaults.pixels_per_unit);
    // Checked after the fallback, so a bad default ppu is caught here as well.
    if (entry.pixels_per_unit <= 0.0) throw std::runtime_error("ppu must be positive");
    if (node.contains("pivot")) read_pivot(node["pivot"], entry.pivot_x, entry.pivot_y);
    entry.tile = node.value("tile", false);
    entry.atlas = node.value("atlas", std::string{});
    if (entry.tile && !entry.atlas.empty())
        throw std::runtime_error("a tiled sprite is not packed into an atlas");
    if (!entry.tile && entry.atlas.empty())
        throw std::runtime_error("needs an \"atlas\" (or \"tile\": true)");
    return entry;
}

}  // namespace

SpriteCatalog SpriteCatalog::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    SpriteCatalog catalog;
    const json root = json::parse(in);
    SpriteEntry defaults;
    if (root.contains("defaults")) {
        const json& node = root["defaults"];
        defaults.pixels_per_unit = node.value("ppu", defaults.pixels_per_unit);
        if (node.contains("pivot")) read_pivot(node["pivot"], defaults.pivot_x, defaults.pivot_y);
        catalog.padding_ = node.value("padding", catalog.padding_);
        catalog.max_atlas_size_ = node.value("max_atlas_size", catalog.max_atlas_size_);
    }
    // nlohmann::json keeps object members sorted by key, so this is already name order.
    for (const auto& [name, node] : root.at("sprites").items()) {
        // Wraps JSON type and missing-key errors as well as the checks above, giving for example
        // "sprites.json: sprite 'left': size must be positive".
        try {
            catalog.sprites_.push_back(read_sprite(name, node, defaults));
        } catch (const std::exception& error) {
            throw std::runtime_error(file.string() + ": sprite '" + name + "': " + error.what());
        }
    }
    // An atlas and a tile of one name would both claim the same PNG and JSON in the output folder,
    // one overwriting the other.
    for (const std::string& atlas : catalog.atlas_names()) {
        if (std::any_of(catalog.sprites_.begin(), catalog.sprites_.end(),
                        [&](const SpriteEntry& s) { return s.tile && s.name == atlas; }))
            throw std::runtime_error(file.string() + ": atlas '" + atlas +
                                     "' has the name of a tiled sprite");
    }
    return catalog;
}

// The set both drops repeats and sorts.
std::vector<std::string> SpriteCatalog::atlas_names() const {
    std::set<std::string> names;
    for (const SpriteEntry& sprite : sprites_)
        if (!sprite.tile) names.insert(sprite.atlas);
    return {names.begin(), names.end()};
}

// An unknown atlas name gives an empty list.
std::vector<SpriteEntry> SpriteCatalog::sprites_in_atlas(const std::string& atlas) const {
    std::vector<SpriteEntry> result;
    std::copy_if(sprites_.begin(), sprites_.end(), std::back_inserter(result),
                 [&](const SpriteEntry& s) { return !s.tile && s.atlas == atlas; });
    return result;
}

std::vector<SpriteEntry> SpriteCatalog::tiles() const {
    std::vector<SpriteEntry> result;
    std::copy_if(sprites_.begin(), sprites_.end(), std::back_inserter(result),
                 [](const SpriteEntry& s) { return s.tile; });
    return result;
}

}  // namespace atlas
