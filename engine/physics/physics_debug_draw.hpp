#pragma once
// Receiver of the physics debug picture (the developer overlay and screenshots implement it).
// World coordinates; colours tell bodies apart: dynamic awake, sleeping, kinematic, static, trigger,
// joints and contact points.
#include "engine/core/math.hpp"

namespace engine {

class PhysicsDebugDraw {
  public:
    virtual ~PhysicsDebugDraw() = default;
    virtual void draw_polygon(const Vec2* points, int count, Color color) = 0;
    virtual void draw_circle(Vec2 centre, float radius, Color color) = 0;
    virtual void draw_segment(Vec2 a, Vec2 b, Color color) = 0;
    virtual void draw_point(Vec2 p, float size, Color color) = 0;
};

}  // namespace engine
