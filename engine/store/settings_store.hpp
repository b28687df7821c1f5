#pragma once
// The persistent key/value settings store: ints, floats and strings under string keys, one value
// per key (setting a key replaces whatever type it held). Changes live in memory until save().
//
// Reading a key that is missing or holds another type gives the caller's default. The store is loaded
// once, when it is made. A stored text that cannot be understood at all (empty, cut short, garbage)
// never stops the game: it is set aside under a new name by the backend, the log says where, and the
// store starts empty. A text that parses keeps every value of the right form; each other value (a
// string where an int belongs, say) is named in the log and reads as absent, and a copy of the text
// is kept aside. Nothing is ever written over a text that could not be read or kept.
//
// The game uses global(): settings.json in paths::user_dir(), opened on first use. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/store_backend.hpp"

namespace engine {

class SettingsStore {
  public:
    // Without a backend the store starts empty and keeps its values in memory only.
    explicit SettingsStore(std::unique_ptr<StoreBackend> backend);

    // The game's store; reset_global() forgets it (class-wide state reset) so the next use opens the
    // file in the user folder of that moment.
    static SettingsStore& global();
    static void reset_global();
    // Makes global() a store on this backend (none: values in memory only).
    static void use_global(std::unique_ptr<StoreBackend> backend);
    static constexpr const char* kFileName = "settings.json";

    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string fallback = {}) const;
    void set_int(std::string_view key, int value);
    // A NaN or infinite float is refused (logged): the stored text could not hold it.
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string value);

    bool has_key(std::string_view key) const;
    void delete_key(std::string_view key);
    void delete_all();

    // Writes every value through the backend in one step. False when that failed or when the stored
    // text could not be read or set aside at load (both logged), and when saving is off (not logged).
    bool save();
    // From now on the values stay in memory: another copy of the game keeps the progress, say. The
    // caller tells the player once; save() then quietly returns false.
    void stop_saving();
    bool saving() const { return saving_; }
    // Something was set or deleted since the last save that succeeded.
    bool has_unsaved_changes() const { return unsaved_; }

    // The text save() writes: {"ints": {...}, "floats": {...}, "strings": {...}}, keys sorted.
    std::string to_text() const;

  private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    const T* find(std::string_view key) const;
    void load();
    void set_aside_whole(const std::string& why);
    void report_unreadable(const std::vector<std::string>& unreadable);
    void set(std::string_view key, Value value);

    std::unique_ptr<StoreBackend> backend_;
    std::map<std::string, Value, std::less<>> values_;
    bool writable_ = true;
    bool saving_ = true;
    bool unsaved_ = false;
};

}  // namespace engine
