#pragma once
// The persistent key/value settings store: ints, floats and strings under string keys, one value
// per key (setting a key replaces whatever type it held). Changes live in memory until save().
//
// Reading a key that is missing or holds another type gives the caller's default. The store is loaded
// once, when it is made; a stored text that cannot be understood (empty, cut short, garbage, values of
// the wrong type) never stops the game: it is set aside under a new name by the backend, the log says
// where, and the store starts empty. Nothing is ever written over a file that could not be read or
// set aside.
//
// The game uses global(): settings.json in paths::user_dir(), opened on first use. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/store_backend.hpp"

namespace engine {

class SettingsStore {
  public:
    explicit SettingsStore(std::unique_ptr<StoreBackend> backend);

    // The game's store; reset_global() forgets it (class-wide state reset) so the next use opens the
    // file in the user folder of that moment.
    static SettingsStore& global();
    static void reset_global();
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
    // text could not be read or set aside at load (both logged).
    bool save();

    // The text save() writes: {"ints": {...}, "floats": {...}, "strings": {...}}, keys sorted.
    std::string to_text() const;

  private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    const T* find(std::string_view key) const;
    void load();
    void set(std::string_view key, Value value);

    std::unique_ptr<StoreBackend> backend_;
    std::map<std::string, Value, std::less<>> values_;
    bool writable_ = true;
};

}  // namespace engine
