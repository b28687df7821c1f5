#pragma once
// A filled polygon from its corners (either winding; concave shapes are split into triangles).
#include "engine/physics/collider.hpp"

namespace engine {

class PolygonCollider : public Collider {
  public:
    static TypeInfo describe();
    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points);

  protected:
    std::vector<LocalShape> local_shapes() const override;

  private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
