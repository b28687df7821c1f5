#pragma once
// An axis-aligned rectangle in some element's own units: min is the lower-left corner (y up).
#include "engine/core/math.hpp"

namespace engine {

struct UiRect {
    Vec2 min;
    Vec2 size;
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
