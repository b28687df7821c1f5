/*
 * Gives the base class one circle around the offset with its radius unscaled, since the base
 * applies the object's scale when it prepares the shapes.
 */
#include "engine/physics/circle_collider.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

TypeInfo CircleCollider::describe() {
    return engine::describe<CircleCollider>("CircleCollider")
        .inherit(type_of<Collider>())
        .field("radius", &CircleCollider::radius_);
}

void CircleCollider::set_radius(float radius) {
    radius_ = radius;
    geometry_changed();
}

std::vector<Collider::LocalShape> CircleCollider::local_shapes() const {
    return {{LocalShape::Kind::circle, {offset()}, radius_, false}};
}

}  // namespace engine
