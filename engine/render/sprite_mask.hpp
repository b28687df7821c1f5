#pragma once
// A sprite mask: the convex outline of its sprite's opaque pixels (alpha of at least one half), placed
// with its object. Sprite renderers set to draw inside or outside masks are clipped by every active
// mask on a layer the drawing camera sees (inside: drawn where any mask covers; outside: drawn where
// none does). The mask itself draws nothing; without a sprite of its own it takes the shape of the sprite
// renderer beside it (which may be switched off, as a mask's own picture usually is).
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class SpriteMask : public Component {
  public:
    static TypeInfo describe();

    const Sprite* sprite() const { return sprite_; }
    void set_sprite(const Sprite* sprite) { sprite_ = sprite; }
    std::string sprite_name() const { return sprite_ ? sprite_->name : std::string(); }
    // Throws std::runtime_error for an unknown name.
    void set_sprite_name(std::string name);

    // The counter-clockwise outline in world units (empty without a sprite). Reads the sprite's
    // pixels the first time a sprite is used as a mask.
    std::vector<Vec2> world_outline() const;

    // The convex outline of a sprite's opaque pixels, in its local units around the pivot.
    static const std::vector<Vec2>& local_outline(const Sprite& sprite);

  private:
    void set_sprite_from_data(std::string name);
    const Sprite* sprite_ = nullptr;
};

}  // namespace engine
