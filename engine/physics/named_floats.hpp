#pragma once
// Reading and writing a small object of named numbers, such as {"min": -30, "max": 45}.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/field_codec.hpp"

namespace engine {

// Keys not listed are errors; listed keys left out keep their values.
void read_named_floats(const Json& j, std::initializer_list<std::pair<const char*, float*>> fields);
void write_named_floats(std::initializer_list<std::pair<const char*, float>> fields, Json& out);

}  // namespace engine
