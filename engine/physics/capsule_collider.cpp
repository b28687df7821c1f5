/*
 * Turns size and direction into the circles and rectangle that the base class puts on the body.
 * The setters store their value first and then call geometry_changed, which reads it back through
 * local_shapes; set_direction checks the text form and goes through set_vertical. A capsule no
 * longer than it is wide has two shapes instead of three, so crossing that border changes the
 * shape count and leads to a rebuild.
 */
#include "engine/physics/capsule_collider.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

TypeInfo CapsuleCollider::describe() {
    return engine::describe<CapsuleCollider>("CapsuleCollider")
        .inherit(type_of<Collider>())
        .field("size", &CapsuleCollider::size_)
        .property("direction", &CapsuleCollider::direction, &CapsuleCollider::set_direction);
}

void CapsuleCollider::set_size(Vec2 size) {
    size_ = size;
    geometry_changed();
}

void CapsuleCollider::set_vertical(bool vertical) {
    vertical_ = vertical;
    geometry_changed();
}

void CapsuleCollider::set_direction(std::string direction) {
    if (direction != "vertical" && direction != "horizontal")
        throw FieldError("expected \"vertical\" or \"horizontal\", got \"" + direction + "\"");
    set_vertical(direction == "vertical");
}

std::vector<Collider::LocalShape> CapsuleCollider::local_shapes() const {
    // Work in capsule axes (u along the length), then map to the object's axes.
    float length = vertical_ ? size_.y : size_.x;
    float width = vertical_ ? size_.x : size_.y;
    float radius = width * 0.5f;
    // Distance from the middle to each circle's centre. Size (0.5, 1) upright gives radius 0.25
    // and half_core 0.25; when the length does not exceed the width it is 0 and the circles
    // coincide.
    float half_core = std::max(0.0f, length * 0.5f - radius);
    auto at = [&](float u, float w) { return offset() + (vertical_ ? Vec2{w, u} : Vec2{u, w}); };
    std::vector<LocalShape> shapes{{LocalShape::Kind::circle, {at(half_core, 0)}, radius, false},
                                   {LocalShape::Kind::circle, {at(-half_core, 0)}, radius, false}};
    // Without a core the rectangle would have no area.
    if (half_core > 0)
        shapes.push_back(
            {LocalShape::Kind::polygon,
             {at(-half_core, -radius), at(half_core, -radius), at(half_core, radius), at(-half_core, radius)},
             0,
             false});
    return shapes;
}

}  // namespace engine
