#pragma once
// Reading a small object of named numbers from data, such as {"min": -30, "max": 45}.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/field_codec.hpp"

namespace engine {

// Keys not listed are errors; listed keys left out keep their values.
inline void read_named_floats(const Json& j, std::initializer_list<std::pair<const char*, float*>> fields) {
    std::string expected;
    for (const auto& [name, place] : fields) expected += (expected.empty() ? "" : ", ") + std::string(name);
    if (!j.is_object()) throw_expected(("an object with " + expected).c_str(), j);
    for (const auto& [key, value] : j.items()) {
        float* place = nullptr;
        for (const auto& [name, target] : fields)
            if (key == name) place = target;
        if (!place) throw FieldError("unknown field \"" + key + "\" (expected " + expected + ")");
        *place = read_float(value);
    }
}

}  // namespace engine
