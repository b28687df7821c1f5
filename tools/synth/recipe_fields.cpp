/*
 * Reads typed settings out of one JSON object, using fallbacks for absent keys. The typed readers
 * and value() go through take(), which records the key, and finish() throws on a key that was
 * never taken, so it must come after the last read. Errors thrown here carry the dotted path of
 * the setting.
 */
#include "tools/synth/recipe_fields.hpp"

#include <cmath>
#include <stdexcept>

namespace synth {

RecipeFields::RecipeFields(const JsonValue& object, std::string path)
    : object_(object), path_(std::move(path)) {
    object_.as_object(path_.empty() ? "recipe" : path_);
}

std::string RecipeFields::path_of(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

// Does not mark the key as read, so a setting only tested this way still fails in finish().
bool RecipeFields::has(const std::string& key) const {
    return object_.find(key) != nullptr;
}

const JsonValue* RecipeFields::take(const std::string& key) {
    // Recording an absent key changes nothing, as finish() walks only the keys the object has.
    read_.insert(key);
    return object_.find(key);
}

double RecipeFields::number(const std::string& key, double fallback) {
    const JsonValue* v = take(key);
    return v ? v->as_number(path_of(key)) : fallback;
}

int RecipeFields::integer(const std::string& key, int fallback) {
    const JsonValue* v = take(key);
    if (!v) return fallback;
    const double n = v->as_number(path_of(key));
    // 3.0 passes and 2.5 throws; the fallback is returned without this check.
    if (n != std::floor(n)) throw std::runtime_error(path_of(key) + ": expected a whole number");
    return static_cast<int>(n);
}

bool RecipeFields::boolean(const std::string& key, bool fallback) {
    const JsonValue* v = take(key);
    return v ? v->as_bool(path_of(key)) : fallback;
}

std::string RecipeFields::text(const std::string& key, const std::string& fallback) {
    const JsonValue* v = take(key);
    return v ? v->as_string(path_of(key)) : fallback;
}

Curve RecipeFields::curve(const std::string& key, double fallback) {
    const JsonValue* v = take(key);
    if (!v) return Curve(fallback);
    const std::string where = path_of(key);
    if (v->is_number()) return Curve(v->as_number(where));
    std::vector<std::pair<double, double>> points;
    for (const JsonValue& point : v->as_array(where)) {
        const auto& pair = point.as_array(where);
        if (pair.size() != 2) throw std::runtime_error(where + ": each point is [seconds, value]");
        const double t = pair[0].as_number(where);
        // Equal times pass and only going back throws: 0, 0.5, 0.5 is accepted, 0, 0.5, 0.4 is
        // not.
        if (!points.empty() && t < points.back().first)
            throw std::runtime_error(where + ": points out of time order");
        points.emplace_back(t, pair[1].as_number(where));
    }
    if (points.empty()) throw std::runtime_error(where + ": a curve needs at least one point");
    return Curve(std::move(points));
}

const JsonValue& RecipeFields::value(const std::string& key) {
    const JsonValue* v = take(key);
    if (!v) throw std::runtime_error(path_of(key) + ": missing");
    return *v;
}

void RecipeFields::finish() const {
    // Checks the keys of this object alone; a nested object's settings need a finish() on their
    // own reader.
    for (const auto& [key, member] : object_.as_object(path_)) {
        (void)member;
        if (!read_.contains(key)) throw std::runtime_error(path_of(key) + ": unknown setting");
    }
}

}  // namespace synth
