#pragma once
// Lookup of an enum value by its name in a table indexed by the enum (key, gamepad and phase names).
#include <array>
#include <optional>
#include <string_view>

namespace engine {

template <class E, std::size_t N>
std::optional<E> find_in_name_table(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace engine
