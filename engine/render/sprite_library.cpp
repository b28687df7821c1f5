/*
 * Loads sprite descriptions from JSON sheets and answers lookups by name. Lookups pass through
 * require_loaded, which triggers the one-time load and repeats its failure to each caller. The
 * public loaders take the lock and call the private read functions, which take none themselves.
 * Sprites point to their SpriteSheet, so the library has to keep both together.
 */
#include "engine/render/sprite_library.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/paths.hpp"

namespace engine {
namespace {

// Both an unreadable file and bad JSON surface as std::runtime_error naming the file, the one type
// ensure_loaded catches.
nlohmann::json read_json(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file);
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
}

}  // namespace

SpriteLibrary& SpriteLibrary::global() {
    static SpriteLibrary library;
    return library;
}

// Checked once without the lock to keep later lookups cheap, and again under it because another
// thread may have finished loading while this one waited.
void SpriteLibrary::ensure_loaded() {
    if (loaded_) return;
    std::lock_guard<std::mutex> lock(loading_);
    if (loaded_) return;
    try {
        read_directory(paths::generated("art"));
    } catch (const std::runtime_error& e) {
        // Stored, not thrown, so that the load is not tried again on every lookup; require_loaded
        // throws it each time.
        failure_ = std::string("no sprites: ") + e.what();
    }
    // Set last: a thread that sees true skips the lock and reads the map straight away.
    loaded_ = true;
}

void SpriteLibrary::require_loaded() {
    ensure_loaded();
    if (!failure_.empty()) throw std::runtime_error(failure_);
}

const Sprite* SpriteLibrary::find(const std::string& name) {
    require_loaded();
    auto it = sprites_.find(name);
    // Points into a std::map node, so adding further sprites does not move it.
    return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite& SpriteLibrary::require(const std::string& name) {
    const Sprite* s = find(name);
    if (!s) throw std::runtime_error("unknown sprite \"" + name + "\"");
    return *s;
}

std::vector<std::string> SpriteLibrary::names() {
    require_loaded();
    std::vector<std::string> out;
    for (const auto& [name, sprite] : sprites_) out.push_back(name);
    return out;
}

void SpriteLibrary::load_directory(const std::string& dir) {
    std::lock_guard<std::mutex> lock(loading_);
    read_directory(dir);
    // Marks the library as loaded, so a later lookup does not read the generated art on top. If
    // reading throws, this is not reached.
    loaded_ = true;
}

void SpriteLibrary::add_sheet(const nlohmann::json& sheet, const std::string& dir) {
    std::lock_guard<std::mutex> lock(loading_);
    read_sheet(sheet, dir);
    loaded_ = true;
}

void SpriteLibrary::read_directory(const std::string& dir) {
    nlohmann::json index = read_json(dir + "/index.json");
    for (const auto& sheet_name : index.at("sheets"))
        read_sheet(read_json(dir + "/" + sheet_name.get<std::string>() + ".json"), dir);
}

void SpriteLibrary::read_sheet(const nlohmann::json& sheet, const std::string& dir) {
    try {
        // Pictures are read when first drawn; a missing one is found here, at start-up, instead.
        const std::string image = dir + "/" + sheet.at("image").get<std::string>();
        if (!std::filesystem::exists(image)) throw std::runtime_error("missing picture " + image);
        // Each sheet has its own allocation, so the owner pointers in the sprites survive growth
        // of the vector.
        sheets_.push_back(std::make_unique<SpriteSheet>(image));
        const SpriteSheet* owner = sheets_.back().get();
        for (const auto& [name, s] : sheet.at("sprites").items()) {
            Sprite sprite;
            sprite.name = name;
            sprite.sheet = owner;
            const auto& r = s.at("rect");
            sprite.rect = {r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
            sprite.pivot = {s.at("pivot")[0].get<float>(), s.at("pivot")[1].get<float>()};
            sprite.ppu = s.value("ppu", 100.0f);
            sprite.tiled = s.value("tile", false);
            // A name that occurs twice takes the later description, written into the same Sprite
            // object; pointers to it then see the new values.
            sprites_[name] = sprite;
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("sprite sheet in " + dir + ": " + e.what());
    }
}

// Ends the life of every sprite and sheet, so pointers from earlier lookups must not be used
// afterwards.
void SpriteLibrary::clear() {
    loaded_ = false;
    failure_.clear();
    sprites_.clear();
    sheets_.clear();
}

const Sprite* sprite_or_none(const std::string& name) {
    return name.empty() ? nullptr : &SpriteLibrary::global().require(name);
}

// A failed load of the art also arrives here as a runtime_error and becomes a FieldError.
const Sprite* sprite_from_data(const std::string& name) {
    try {
        return sprite_or_none(name);
    } catch (const std::runtime_error& e) {
        throw FieldError(e.what());
    }
}

}  // namespace engine
