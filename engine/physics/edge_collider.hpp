#pragma once
// A line of edges through its points (terrain, paths). By default a Box2D chain, which collides on
// one side only: the solid side is to the right of each edge as the points run, so a counter-clockwise
// loop (like a polygon's outline) is solid outside, and a strip is solid from above when its points
// run from right to left (as along the top of a counter-clockwise ground outline). two_sided makes every edge
// solid from both sides (free-standing strips, thin walls), at the cost of bumps where edges meet.
#include "engine/physics/collider.hpp"

namespace engine {

class EdgeCollider : public Collider {
  public:
    static TypeInfo describe();
    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points);
    // The last point joins the first.
    bool loop() const { return loop_; }
    void set_loop(bool loop);
    bool two_sided() const { return two_sided_; }
    void set_two_sided(bool two_sided);

  protected:
    std::vector<LocalShape> local_shapes() const override;

  private:
    std::vector<Vec2> points_{{-1, 0}, {1, 0}};
    bool loop_ = false;
    bool two_sided_ = false;
};

}  // namespace engine
