#pragma once
// Receiver of the physics debug picture (the developer overlay and screenshots implement it).
// World coordinates; colours tell bodies apart: dynamic awake, sleeping, kinematic, static, trigger,
// joints and contact points (PhysicsDebugColors, which an overlay's legend can show).
#include "engine/core/math.hpp"

namespace engine {

struct PhysicsDebugColors {
    static constexpr Color dynamic_awake{0.9f, 0.7f, 0.7f, 1};
    static constexpr Color sleeping{0.6f, 0.6f, 0.6f, 1};
    static constexpr Color kinematic{0.5f, 0.5f, 0.9f, 1};
    static constexpr Color static_body{0.5f, 0.9f, 0.5f, 1};
    static constexpr Color trigger{1.0f, 0.65f, 0.1f, 1};
    static constexpr Color joint{0.5f, 0.8f, 0.8f, 1};
    static constexpr Color contact_point{1.0f, 0.3f, 0.3f, 1};
    static constexpr Color contact_normal{1.0f, 0.9f, 0.2f, 1};
};

class PhysicsDebugDraw {
  public:
    virtual ~PhysicsDebugDraw() = default;
    // A closed convex outline (a box or polygon collider).
    virtual void draw_polygon(const Vec2* points, int count, Color color) = 0;
    virtual void draw_circle(Vec2 centre, float radius, Color color) = 0;
    virtual void draw_segment(Vec2 a, Vec2 b, Color color) = 0;
    // size: pixels across.
    virtual void draw_point(Vec2 p, float size, Color color) = 0;
};

}  // namespace engine
