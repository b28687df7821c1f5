#pragma once
// The value a tween interpolates: up to four channels, read as a float, a 2D or 3D vector or a colour
// depending on what is tweened. Converts implicitly so that `.from(0.5f)` or `.from(Vec2{1, 2})` read
// naturally.
#include "engine/core/math.hpp"

namespace engine {

struct TweenValue {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr TweenValue() = default;
    constexpr TweenValue(float v) : x(v) {}
    constexpr TweenValue(Vec2 v) : x(v.x), y(v.y) {}
    constexpr TweenValue(Vec3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr TweenValue(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}

    constexpr Vec2 vec2() const { return {x, y}; }
    constexpr Vec3 vec3() const { return {x, y, z}; }
    constexpr Color color() const { return {x, y, z, w}; }
};

// Not clamped: back and elastic curves carry a tween past its ends.
constexpr TweenValue interpolate(const TweenValue& a, const TweenValue& b, float t) {
    TweenValue v;
    v.x = lerp_unclamped(a.x, b.x, t);
    v.y = lerp_unclamped(a.y, b.y, t);
    v.z = lerp_unclamped(a.z, b.z, t);
    v.w = lerp_unclamped(a.w, b.w, t);
    return v;
}

constexpr TweenValue operator+(const TweenValue& a, const TweenValue& b) {
    TweenValue v;
    v.x = a.x + b.x;
    v.y = a.y + b.y;
    v.z = a.z + b.z;
    v.w = a.w + b.w;
    return v;
}

}  // namespace engine
