#pragma once
// Draws the soft body on its object as its sprite stretched over the ring: a fan from the central
// point to the ring, whose outline runs through the points' outer edges (each point's collider radius
// beyond it) on a smooth curve of `smoothing` pieces per span. The sprite (a round picture filling its
// square) is pinned to the points by their rest angles, so it turns and squashes with the ring.
// Switch it off (enabled) to hide the body.
#include <string>
#include <vector>

#include "engine/render/draw_context.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class SoftBody;

class SoftBodyRenderer : public Renderer {
  public:
    static TypeInfo describe();
    SoftBodyRenderer();

    void set_sprite_name(std::string name);
    std::string sprite_name() const { return sprite_ ? sprite_->name : std::string(); }
    Color color;
    int smoothing = 3;

    WorldBounds bounds() const override;
    void draw(DrawContext& context) const override;

  private:
    void set_sprite_from_data(std::string name);
    // World outline points with the rest angle (degrees) each stands for.
    void outline(std::vector<Vec2>& points, std::vector<float>& angles) const;

    const Sprite* sprite_ = nullptr;
    mutable std::vector<MeshVertex> vertices_;
    mutable std::vector<int> indices_;
};

}  // namespace engine
