/*
 * Reads and writes JSON objects whose allowed keys come from the caller's list, and names those
 * keys in its error messages.
 */
#include "engine/physics/named_floats.hpp"

#include <nlohmann/json.hpp>

namespace engine {

void read_named_floats(const Json& j, std::initializer_list<std::pair<const char*, float*>> fields) {
    std::string expected;
    for (const auto& [name, place] : fields) expected += (expected.empty() ? "" : ", ") + std::string(name);
    if (!j.is_object()) throw_expected(("an object with " + expected).c_str(), j);
    // Walking the data's keys, not the list, is what catches unknown names. Each number is stored
    // as it is met, before later keys are checked.
    for (const auto& [key, value] : j.items()) {
        float* place = nullptr;
        for (const auto& [name, target] : fields)
            if (key == name) place = target;
        if (!place) throw FieldError("unknown field \"" + key + "\" (expected " + expected + ")");
        *place = read_float(value);
    }
}

void write_named_floats(std::initializer_list<std::pair<const char*, float>> fields, Json& out) {
    out = Json::object();
    for (const auto& [name, value] : fields) out[name] = value;
}

}  // namespace engine
