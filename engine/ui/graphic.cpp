/*
 * Holds the colour and raycast flag that drawing elements share, and tests world points against
 * the element's rect in local space.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

TypeInfo Graphic::describe() {
    return engine::describe<Graphic>("Graphic")
        .field("color", &Graphic::color_)
        .field("raycast_target", &Graphic::raycast_target_);
}

RectTransform* Graphic::rect_transform() const {
    return object().get_component<RectTransform>();
}

bool Graphic::contains_world_point(Vec2 world) const {
    const RectTransform* rect = rect_transform();
    if (!rect) return false;
    const Vec2 scale = transform().lossy_scale();
    // A zero scale on either axis flattens the element and has no inverse, so it cannot be hit.
    if (scale.x == 0 || scale.y == 0) return false;
    return rect->rect().contains(transform().inverse_transform_point(world));
}

}  // namespace engine
