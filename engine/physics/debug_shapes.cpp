/*
 * Walks every enabled body of a Box2D world and draws its fixtures as outlines, reading the world
 * without changing it. The body's type and sleep state pick the colour, a sensor fixture overrides
 * it, and the shape type decides which outline is drawn. Shape vertices are stored relative to the
 * body, so each goes through the body's transform first.
 */
#include "engine/physics/debug_shapes.hpp"

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/physics_debug_draw.hpp"

namespace engine {
namespace {

Color body_color(const b2Body& body) {
    switch (body.GetType()) {
        case b2_staticBody:
            return PhysicsDebugColors::static_body;
        case b2_kinematicBody:
            return PhysicsDebugColors::kinematic;
        case b2_dynamicBody:
            break;
    }
    // Only dynamic bodies get here, so a sleeping kinematic body keeps its usual colour.
    return body.IsAwake() ? PhysicsDebugColors::dynamic_awake : PhysicsDebugColors::sleeping;
}

// An open run of 4 vertices gives 3 segments, and fewer than 2 give none. A looped chain still
// closes, because Box2D stores its first vertex again at the end.
void draw_vertices(const b2Transform& xf, const b2Vec2* vertices, int count, bool closed, Color color,
                   PhysicsDebugDraw& out) {
    std::vector<Vec2> points;
    points.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) points.push_back(to_vec2(b2Mul(xf, vertices[i])));
    if (closed) {
        out.draw_polygon(points.data(), count, color);
        return;
    }
    for (int i = 0; i + 1 < count; ++i)
        out.draw_segment(points[std::size_t(i)], points[std::size_t(i) + 1], color);
}

void draw_fixture(const b2Fixture& fixture, const b2Transform& xf, Color color, PhysicsDebugDraw& out) {
    // The type must be checked before each cast: GetShape() returns the base class, and the
    // static_cast does not verify what it holds.
    switch (fixture.GetType()) {
        case b2Shape::e_circle: {
            const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
            const Vec2 centre = to_vec2(b2Mul(xf, circle.m_p));
            out.draw_circle(centre, circle.m_radius, color);
            // The radius line shows how the body turns.
            out.draw_segment(centre, centre + to_vec2(xf.q.GetXAxis()) * circle.m_radius, color);
            break;
        }
        case b2Shape::e_polygon: {
            const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
            draw_vertices(xf, polygon.m_vertices, polygon.m_count, true, color, out);
            break;
        }
        case b2Shape::e_edge: {
            const auto& edge = static_cast<const b2EdgeShape&>(*fixture.GetShape());
            out.draw_segment(to_vec2(b2Mul(xf, edge.m_vertex1)), to_vec2(b2Mul(xf, edge.m_vertex2)), color);
            break;
        }
        case b2Shape::e_chain: {
            const auto& chain = static_cast<const b2ChainShape&>(*fixture.GetShape());
            draw_vertices(xf, chain.m_vertices, chain.m_count, false, color, out);
            break;
        }
        case b2Shape::e_typeCount:
            break;
    }
}

}  // namespace

void draw_debug_shapes(const b2World& world, PhysicsDebugDraw& out) {
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        const Color color = body_color(*body);
        // One body can carry both solid and sensor fixtures, so the trigger colour is chosen per
        // fixture.
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            draw_fixture(*f, body->GetTransform(), f->IsSensor() ? PhysicsDebugColors::trigger : color, out);
    }
}

}  // namespace engine
