/*
 * Turns the list of points into the shapes its base class asks for: one chain, or separate
 * segments when both sides must collide. The setters store their value first and then call
 * geometry_changed().
 */
#include "engine/physics/edge_collider.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

TypeInfo EdgeCollider::describe() {
    return engine::describe<EdgeCollider>("EdgeCollider")
        .inherit(type_of<Collider>())
        .field("points", &EdgeCollider::points_)
        .field("loop", &EdgeCollider::loop_)
        .field("two_sided", &EdgeCollider::two_sided_);
}

void EdgeCollider::set_points(std::vector<Vec2> points) {
    points_ = std::move(points);
    geometry_changed();
}

void EdgeCollider::set_loop(bool loop) {
    loop_ = loop;
    geometry_changed();
}

void EdgeCollider::set_two_sided(bool two_sided) {
    two_sided_ = two_sided;
    geometry_changed();
}

std::vector<Collider::LocalShape> EdgeCollider::local_shapes() const {
    std::vector<Vec2> shifted;
    for (Vec2 p : points_) shifted.push_back(p + offset());
    if (!two_sided_) return {{LocalShape::Kind::chain, shifted, 0, loop_}};
    std::vector<LocalShape> segments;
    // A strip of n points has n - 1 edges, a loop n: four points give 3 segments, or 4 when
    // looped, the last running from index 3 back to 0. The size check also keeps 0 - 1 from
    // wrapping round.
    std::size_t count = shifted.size() < 2 ? 0 : (loop_ ? shifted.size() : shifted.size() - 1);
    for (std::size_t i = 0; i < count; ++i)
        segments.push_back(
            {LocalShape::Kind::segment, {shifted[i], shifted[(i + 1) % shifted.size()]}, 0, false});
    return segments;
}

}  // namespace engine
