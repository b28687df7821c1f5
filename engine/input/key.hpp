#pragma once
// Keyboard keys the game and its tools can ask about. Keys are named by the character they type
// (the layout's W, not the physical key at W's place), so "W" means W on every layout.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Key {
    a,
    b,
    c,
    d,
    e,
    f,
    g,
    h,
    i,
    j,
    k,
    l,
    m,
    n,
    o,
    p,
    q,
    r,
    s,
    t,
    u,
    v,
    w,
    x,
    y,
    z,
    digit0,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    up,
    down,
    left,
    right,
    space,
    escape,
    enter,
    backspace,
    tab,
    left_shift,
    right_shift,
    left_control,
    right_control,
    left_alt,
    right_alt,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};
inline constexpr int kKeyCount = static_cast<int>(Key::f12) + 1;

// Names used in replay files and docs: "a" .. "z", "0" .. "9", "up", "space", "escape", "f1" ...
std::string_view key_name(Key key);
std::optional<Key> key_from_name(std::string_view name);

}  // namespace engine
