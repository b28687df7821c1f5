/*
 * Splits a curve's enum value into a family and a shape, then builds the shape from the family's
 * "in" formula. ease() pins both ends first, and shaped() mirrors or halves ease_in() for the
 * other two shapes. No state is kept, so calls may come in any order.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {
namespace {

// Each family is written once as its "in" curve; "out" and "in-out" are derived from it.
enum class Family { sine, quad, cubic, quart, quint, expo, circ, back, elastic, bounce };
enum class Shape { in, out, in_out };

float bounce_out(float t) {
    // The pieces are parabolas that meet at height 1: at t = 1 / 2.75 the first gives 7.5625 /
    // 7.5625 = 1, and the second starts there and dips to 0.75 at t = 1.5 / 2.75.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float ease_in(Family family, float t) {
    switch (family) {
        case Family::sine:
            return 1 - std::cos(t * kPi / 2);
        case Family::quad:
            return t * t;
        case Family::cubic:
            return t * t * t;
        case Family::quart:
            return t * t * t * t;
        case Family::quint:
            return t * t * t * t * t;
        case Family::expo:
            return std::pow(2.0f, 10 * t - 10);
        case Family::circ:
            return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
        case Family::back: {
            constexpr float c1 = 1.70158f;
            return (c1 + 1) * t * t * t - c1 * t * t;
        }
        case Family::elastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Family::bounce:
            return 1 - bounce_out(1 - t);
    }
    return t;
}

float shaped(Family family, Shape shape, float t) {
    switch (shape) {
        case Shape::in:
            return ease_in(family, t);
        case Shape::out:
            return 1 - ease_in(family, 1 - t);
        case Shape::in_out:
            return t < 0.5f ? ease_in(family, 2 * t) / 2 : 1 - ease_in(family, 2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace

float ease(Ease curve, float t) {
    // The formulas alone miss the ends: expo gives 2^-10, about 0.001, at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (curve == Ease::linear) return t;
    // The enum lists the families in order, three shapes each, after linear.
    int index = static_cast<int>(curve) - 1;
    // out_quad has value 5, so index 4: 4 / 3 = 1 is quad and 4 % 3 = 1 is out. Family and Shape
    // must keep the order of Ease.
    return shaped(static_cast<Family>(index / 3), static_cast<Shape>(index % 3), t);
}

}  // namespace engine
