/*
 * Gives each key its text name and finds a key by name, both through one table indexed by the enum
 * value.
 */
#include "engine/input/key.hpp"

#include <array>

#include "engine/input/name_table.hpp"

namespace engine {
namespace {

// Must follow the order of Key entry for entry. One name too many fails to compile, but a swapped
// or missing one compiles and shifts the names after it.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "a",
    "b",
    "c",
    "d",
    "e",
    "f",
    "g",
    "h",
    "i",
    "j",
    "k",
    "l",
    "m",
    "n",
    "o",
    "p",
    "q",
    "r",
    "s",
    "t",
    "u",
    "v",
    "w",
    "x",
    "y",
    "z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "up",
    "down",
    "left",
    "right",
    "space",
    "escape",
    "enter",
    "backspace",
    "tab",
    "left_shift",
    "right_shift",
    "left_control",
    "right_control",
    "left_alt",
    "right_alt",
    "f1",
    "f2",
    "f3",
    "f4",
    "f5",
    "f6",
    "f7",
    "f8",
    "f9",
    "f10",
    "f11",
    "f12",
};

}  // namespace

std::string_view key_name(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}

// The match is exact: "0" gives digit0, while "digit0" and "A" give nullopt.
std::optional<Key> key_from_name(std::string_view name) {
    return find_in_name_table<Key>(kNames, name);
}

}  // namespace engine
