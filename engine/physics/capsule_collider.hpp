#pragma once
// A capsule filling `size`: two half-circles joined by a rectangle, along the object's local y axis
// ("vertical") or x axis ("horizontal"). Box2D has no capsule: it is three shapes of one collider.
#include <string>

#include "engine/physics/collider.hpp"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    static TypeInfo describe();
    Vec2 size() const { return size_; }
    void set_size(Vec2 size);
    bool vertical() const { return vertical_; }
    void set_vertical(bool vertical);
    std::string direction() const { return vertical_ ? "vertical" : "horizontal"; }
    void set_direction(std::string direction);

  protected:
    std::vector<LocalShape> local_shapes() const override;

  private:
    Vec2 size_{0.5f, 1.0f};
    bool vertical_ = true;
};

}  // namespace engine
