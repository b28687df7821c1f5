/*
 * Supplies the rectangle as one polygon in unscaled local space and has the base class refit its
 * shapes when the size changes.
 */
#include "engine/physics/box_collider.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

TypeInfo BoxCollider::describe() {
    return engine::describe<BoxCollider>("BoxCollider")
        .inherit(type_of<Collider>())
        .field("size", &BoxCollider::size_);
}

void BoxCollider::set_size(Vec2 size) {
    size_ = size;
    geometry_changed();
}

std::vector<Collider::LocalShape> BoxCollider::local_shapes() const {
    // Half extents: size (2, 1) at offset (0, 0) gives corners from (-1, -0.5) to (1, 0.5).
    Vec2 h = size_ * 0.5f, o = offset();
    return {{LocalShape::Kind::polygon,
             {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}},
             0,
             false}};
}

}  // namespace engine
