/*
 * Supplies a filled polygon to the collider machinery from a list of corners and reports a
 * replaced list through geometry_changed.
 */
#include "engine/physics/polygon_collider.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

TypeInfo PolygonCollider::describe() {
    return engine::describe<PolygonCollider>("PolygonCollider")
        .inherit(type_of<Collider>())
        .field("points", &PolygonCollider::points_);
}

void PolygonCollider::set_points(std::vector<Vec2> points) {
    points_ = std::move(points);
    geometry_changed();
}

std::vector<Collider::LocalShape> PolygonCollider::local_shapes() const {
    LocalShape shape{LocalShape::Kind::polygon, {}, 0, false};
    // Corners are stored without the offset: with offset (1, 0), corner (0.5, 0.5) comes out as
    // (1.5, 0.5).
    for (Vec2 p : points_) shape.points.push_back(p + offset());
    return {shape};
}

}  // namespace engine
