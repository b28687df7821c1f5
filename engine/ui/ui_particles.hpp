#pragma once
// Draws the particle system on its own object as part of the canvas, in the canvas's drawing order,
// so a burst can show in front of a panel (the overlay pass comes after every camera's picture).
// The particle system still advances in the render stage like any renderer; put its object on a layer
// no camera sees (the level's "UI"), or the camera would draw it a second time in the world.
// With world_space off the particles live in the element's own units, so they scale with the canvas.
// The graphic's colour tints them (its alpha fades them); it takes no pointer events by default.
#include <vector>

#include "engine/render/draw_context.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class UiParticles : public Graphic {
  public:
    static TypeInfo describe();
    UiParticles() { raycast_target_ = false; }

    void draw(const UiDrawContext& context) override;

  private:
    std::vector<MeshVertex> world_;
    std::vector<SDL_Vertex> output_;
    std::vector<int> indices_;
};

}  // namespace engine
