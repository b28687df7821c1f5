/*
 * Box2D calls the overrides while it draws a world, and each passes its shape on to out_ with the
 * colour that color_of picks. b2World::DebugDraw draws just what the b2Draw flags ask for. Those
 * flags start empty, so the owner has to set them before the world shows anything.
 */
#pragma once
// Box2D's debug drawing interface forwarded to ours, optionally all in one colour (Box2D's own joint
// pictures mix several).
#include <box2d/box2d.h>

#include <optional>

#include "engine/physics/physics_debug_draw.hpp"

namespace engine {

class Box2dDebugAdapter : public b2Draw {
  public:
    explicit Box2dDebugAdapter(PhysicsDebugDraw& out, std::optional<Color> only = std::nullopt)
        : out_(out), only_(only) {}
    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

  private:
    Color color_of(const b2Color& c) const;

    // Held by reference, so the output must outlive the adapter.
    PhysicsDebugDraw& out_;
    std::optional<Color> only_;
};

}  // namespace engine
