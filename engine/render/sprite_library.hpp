#pragma once
// Every sprite of the game by name, read from the sheets the art build writes
// (generated/art/index.json and one <sheet>.json beside each PNG; see docs/art.md).
// Class-wide: loaded on first lookup, kept for the whole run (sprites outlive scenes). Lookups may come
// from a background scene load as well as the main thread; the first one loads under a lock.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/sprite.hpp"

namespace engine {

class SpriteLibrary {
  public:
    static SpriteLibrary& global();

    // nullptr for an unknown name. The first call loads paths::generated("art"); when that art folder
    // is missing or bad (a file or a picture gone), every lookup throws std::runtime_error saying so.
    const Sprite* find(const std::string& name);
    // Throws std::runtime_error naming the sprite when it is unknown.
    const Sprite& require(const std::string& name);
    std::vector<std::string> names();

    // Reads every sheet listed in <dir>/index.json. Throws std::runtime_error on a bad file.
    void load_directory(const std::string& dir);
    // Adds one sheet description (the sheet JSON format) whose image is relative to dir.
    void add_sheet(const nlohmann::json& sheet, const std::string& dir);
    // Forgets everything (tests); the next lookup loads the generated art again.
    void clear();

  private:
    void ensure_loaded();
    // ensure_loaded, then throws when the art could not be read.
    void require_loaded();
    void read_directory(const std::string& dir);
    void read_sheet(const nlohmann::json& sheet, const std::string& dir);

    std::atomic<bool> loaded_ = false;
    std::mutex loading_;
    std::vector<std::unique_ptr<SpriteSheet>> sheets_;
    std::map<std::string, Sprite> sprites_;
    std::string failure_;  // why the generated art could not be read
};

// The global library's sprite of that name; nullptr for "". Throws std::runtime_error when unknown.
const Sprite* sprite_or_none(const std::string& name);
// The same for a field read from data: an unknown name is a FieldError.
const Sprite* sprite_from_data(const std::string& name);

}  // namespace engine
