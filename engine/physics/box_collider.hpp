#pragma once
// A rectangle centred on the offset, in the object's local axes.
#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider : public Collider {
  public:
    static TypeInfo describe();
    Vec2 size() const { return size_; }
    void set_size(Vec2 size);

  protected:
    std::vector<LocalShape> local_shapes() const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
