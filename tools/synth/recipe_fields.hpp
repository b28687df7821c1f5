#pragma once
// Reads the members of one recipe object by name, with defaults, and
// rejects members nobody asked for: a misspelt key is an error, not a
// silently ignored setting. Errors name the member's path ("layers[2].adsr").

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/synth/curve.hpp"
#include "tools/synth/json_value.hpp"

namespace synth {

class RecipeFields {
  public:
    RecipeFields(const JsonValue& object, std::string path);

    bool has(const std::string& key) const;
    double number(const std::string& key, double fallback);
    int integer(const std::string& key, int fallback);
    bool boolean(const std::string& key, bool fallback);
    std::string text(const std::string& key, const std::string& fallback);
    // A number (constant) or a list of [seconds, value] pairs in time order.
    Curve curve(const std::string& key, double fallback);
    // The member itself; throws when it is missing.
    const JsonValue& value(const std::string& key);
    // Path of a member, for nested readers and messages.
    std::string path_of(const std::string& key) const;

    // Throws if the object has members that were never read.
    void finish() const;

  private:
    const JsonValue* take(const std::string& key);

    const JsonValue& object_;
    std::string path_;
    std::set<std::string> read_;
};

}  // namespace synth
