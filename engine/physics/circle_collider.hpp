#pragma once
// A circle; its radius grows with the larger of its object's two scale factors.
#include "engine/physics/collider.hpp"

namespace engine {

class CircleCollider : public Collider {
  public:
    static TypeInfo describe();
    float radius() const { return radius_; }
    void set_radius(float radius);

  protected:
    std::vector<LocalShape> local_shapes() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
