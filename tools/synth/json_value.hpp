#pragma once
// A small JSON reader for the sound recipes. The synthesizer builds before
// anything else and depends on the standard library only, so it carries its
// own parser instead of linking the game's JSON library.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

class JsonValue {
  public:
    enum class Kind { null, boolean, number, string, array, object };

    Kind kind() const { return kind_; }
    bool is_number() const { return kind_ == Kind::number; }
    bool is_string() const { return kind_ == Kind::string; }
    bool is_array() const { return kind_ == Kind::array; }
    bool is_object() const { return kind_ == Kind::object; }

    // Typed access; each throws std::runtime_error naming `where` on a kind mismatch.
    double as_number(std::string_view where) const;
    bool as_bool(std::string_view where) const;
    const std::string& as_string(std::string_view where) const;
    const std::vector<JsonValue>& as_array(std::string_view where) const;
    const std::map<std::string, JsonValue>& as_object(std::string_view where) const;

    // Object member or nullptr when absent (or when this is no object).
    const JsonValue* find(const std::string& key) const;

    static JsonValue make_null() { return JsonValue(Kind::null); }
    static JsonValue make_bool(bool value);
    static JsonValue make_number(double value);
    static JsonValue make_string(std::string value);
    static JsonValue make_array(std::vector<JsonValue> items);
    static JsonValue make_object(std::map<std::string, JsonValue> members);

  private:
    explicit JsonValue(Kind kind) : kind_(kind) {}

    Kind kind_;
    bool boolean_ = false;
    double number_ = 0.0;
    std::string string_;
    std::vector<JsonValue> array_;
    std::map<std::string, JsonValue> object_;
};

// Parses a whole document; throws std::runtime_error with the byte offset of the fault.
JsonValue parse_json(std::string_view text);

}  // namespace synth
