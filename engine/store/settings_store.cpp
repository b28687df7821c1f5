/*
 * Holds typed settings in memory, loaded from a backend at construction and written back as one
 * JSON object with a table for each type. Getters and setters touch only the map; changes reach
 * the backend when save is called. Two flags guard the stored file: saving_ is off without a
 * backend or after stop_saving, and writable_ goes off when loading met data it could neither read
 * nor keep elsewhere, so that a save cannot destroy it.
 */
#include "engine/store/settings_store.hpp"

#include <limits>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/store/file_store_backend.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

// These names are part of the file format: after a rename, the tables in existing files would be
// reported as unknown and their values lost to the game.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

// Why the text is not a settings file.
class BadText : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A missing table counts as empty, and one of the wrong kind is refused whole under its own name.
// Checking each value's type is left to add.
template <class Refuse, class Add>
void read_table(const Json& root, const char* table, Refuse refuse, Add add) {
    auto it = root.find(table);
    if (it == root.end()) return;
    if (!it->is_object()) return refuse(table, "a table that is not an object");
    for (const auto& [key, value] : it->items()) add(key, value);
}

// The static sits inside a function so that it is built on first use, whatever order other files'
// statics are set up in.
std::unique_ptr<SettingsStore>& global_store() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

// saving_ looks at the member, as the parameter has been moved from by then; backend_ must
// therefore be declared before saving_. A null backend gives a store that works in memory only.
SettingsStore::SettingsStore(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)), saving_(backend_ != nullptr) {
    load();
}

// Opens the user's file on the first call. reset_global and use_global destroy the store, so a
// reference must not be kept across them.
SettingsStore& SettingsStore::global() {
    auto& store = global_store();
    if (!store)
        store = std::make_unique<SettingsStore>(
            std::make_unique<FileStoreBackend>(paths::user_dir() + "/" + kFileName));
    return *store;
}

void SettingsStore::reset_global() {
    global_store().reset();
}

void SettingsStore::use_global(std::unique_ptr<StoreBackend> backend) {
    global_store() = std::make_unique<SettingsStore>(std::move(backend));
}

void SettingsStore::load() {
    if (!backend_) return;
    StoredText stored = backend_->read();
    if (stored.state == StoredText::State::absent) return;
    // The file may be perfectly good but, say, too large, so it is neither moved nor written over.
    if (stored.state == StoredText::State::unreadable) {
        writable_ = false;
        log::error("settings: cannot read " + backend_->where() + " (" + stored.reason +
                   "); starting from defaults and leaving it untouched");
        return;
    }
    Json root;
    try {
        root = Json::parse(stored.text);
        // A text such as [1] parses but can hold no tables; throwing here sends it down the same
        // path as a syntax error.
        if (!root.is_object()) throw BadText("the text is not a JSON object");
    } catch (const std::exception& e) {
        set_aside_whole(e.what());
        return;
    }
    // A text that parses keeps every value it holds in the right form; each other one is named and
    // starts from the game's default, as if it were absent.
    std::vector<std::string> unreadable;
    // The first table read wins: a key in both ints and floats keeps its int, and the second is
    // reported.
    auto add = [&](const std::string& key, Value value) {
        if (!values_.emplace(key, std::move(value)).second)
            unreadable.push_back("\"" + key + "\" (in two tables)");
    };
    auto refuse = [&](const std::string& key, const char* why) {
        unreadable.push_back("\"" + key + "\" (" + why + ")");
    };
    for (const auto& [key, value] : root.items())
        if (key != kInts && key != kFloats && key != kStrings) refuse(key, "an unknown table");
    read_table(root, kInts, refuse, [&](const std::string& key, const Json& v) {
        // Compared as a double: every 32-bit value is exact there, and an unsigned 2^64 - 1 does
        // not wrap to -1 as it would through long long.
        if (!v.is_number_integer() || v.get<double>() < std::numeric_limits<int>::min() ||
            v.get<double>() > std::numeric_limits<int>::max())
            return refuse(key, "not a 32-bit integer");
        // Here the value is known to be whole and in range, so the conversion loses nothing;
        // 2147483648 has been refused above.
        add(key, v.get<int>());
    });
    read_table(root, kFloats, refuse, [&](const std::string& key, const Json& v) {
        if (!fits_float(v)) return refuse(key, "not a number a float can hold");
        add(key, v.get<float>());
    });
    read_table(root, kStrings, refuse, [&](const std::string& key, const Json& v) {
        if (!v.is_string()) return refuse(key, "not a string");
        add(key, v.get<std::string>());
    });
    // Reported once, after all tables, so that one copy of the file covers every refused value.
    if (!unreadable.empty()) report_unreadable(unreadable);
}

// For text with no usable values. Once the file has been moved away, the next save makes a new one
// in its place; if the move fails, saving is switched off to keep the damaged text.
void SettingsStore::set_aside_whole(const std::string& why) {
    std::string kept = backend_->set_aside();
    if (kept.empty()) {
        writable_ = false;
        log::error("settings: " + backend_->where() + " is damaged (" + why +
                   ") and could not be set aside; starting from defaults without saving");
    } else {
        log::error("settings: " + backend_->where() + " is damaged (" + why + "); kept as " + kept +
                   ", starting from defaults");
    }
}

// Copies the file where set_aside_whole moves it, because its other values are still in use. The
// log names at most ten: 13 bad values give ten names "and 3 more".
void SettingsStore::report_unreadable(const std::vector<std::string>& unreadable) {
    constexpr std::size_t kNamed = 10;
    std::string names;
    for (std::size_t i = 0; i < unreadable.size() && i < kNamed; ++i)
        names += (i ? ", " : "") + unreadable[i];
    if (unreadable.size() > kNamed) names += " and " + std::to_string(unreadable.size() - kNamed) + " more";
    std::string kept = backend_->keep_copy();
    // Without a copy, the next save would write over the only record of those values.
    if (kept.empty()) writable_ = false;
    log::error("settings: " + backend_->where() + " holds values that cannot be read: " + names +
               "; they start from defaults, every other value is kept" +
               (kept.empty() ? "; no copy could be kept, so nothing will be saved over it"
                             : "; a copy of the file is kept as " + kept));
}

// Gives null for a missing key and also for one held as another type. There is no conversion:
// get_float on a key set by set_int returns the fallback.
template <class T>
const T* SettingsStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int SettingsStore::get_int(std::string_view key, int fallback) const {
    const int* v = find<int>(key);
    return v ? *v : fallback;
}

float SettingsStore::get_float(std::string_view key, float fallback) const {
    const float* v = find<float>(key);
    return v ? *v : fallback;
}

std::string SettingsStore::get_string(std::string_view key, std::string fallback) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : fallback;
}

// Replaces the old value even when its type differs, so a key has one value and is saved in one
// table. The store counts as unsaved even if the value is the same.
void SettingsStore::set(std::string_view key, Value value) {
    unsaved_ = true;
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void SettingsStore::set_int(std::string_view key, int value) {
    set(key, value);
}
void SettingsStore::set_float(std::string_view key, float value) {
    // JSON has no NaN or infinity: such a value would turn the file unreadable at the next start.
    if (!std::isfinite(value)) {
        log::warning("settings: ignoring a value for \"" + std::string(key) +
                     "\" that is not a finite number");
        // Any earlier value stays, and the store is not marked unsaved.
        return;
    }
    set(key, value);
}
void SettingsStore::set_string(std::string_view key, std::string value) {
    set(key, std::move(value));
}

// True for a value of any type, so a getter of another type may still return its fallback.
bool SettingsStore::has_key(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::delete_key(std::string_view key) {
    auto it = values_.find(key);
    // Deleting a key that is not there changes nothing, so it leaves no need to save.
    if (it == values_.end()) return;
    values_.erase(it);
    unsaved_ = true;
}

void SettingsStore::delete_all() {
    values_.clear();
    unsaved_ = true;
}

// All three tables are written, even when empty. A float is widened to double, so 0.1f appears as
// 0.10000000149011612 and reads back as the same float.
std::string SettingsStore::to_text() const {
    Json root = {{kInts, Json::object()}, {kFloats, Json::object()}, {kStrings, Json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) root[kInts][key] = *i;
        if (const float* f = std::get_if<float>(&value)) root[kFloats][key] = *f;
        if (const std::string* s = std::get_if<std::string>(&value)) root[kStrings][key] = *s;
    }
    return root.dump(2) + "\n";
}

// After stop_saving, or without a backend, this returns false without a log entry; a file that
// must not be overwritten is logged at each attempt.
bool SettingsStore::save() {
    if (!saving_) return false;
    if (!writable_) {
        log::error("settings: not saving over " + backend_->where() +
                   ", which could not be read or set aside");
        return false;
    }
    if (!backend_->write(to_text())) return false;
    // Cleared only after a successful write, so a failed save still counts as unsaved and can be
    // tried again.
    unsaved_ = false;
    return true;
}

// Nothing here turns saving on again; values can still be read and changed in memory.
void SettingsStore::stop_saving() {
    saving_ = false;
}

}  // namespace engine
