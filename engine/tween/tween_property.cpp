/*
 * Maps each tweened property to the getter and setter behind it. A caller gets the target
 * components from components_for() and passes them one at a time to read() and write(); transform
 * properties give an empty list and go straight to the object's transform. Values travel as
 * TweenValue, with single numbers in its first channel. The four public functions each switch over
 * the property, so a new property has to be added to them consistently.
 */
#include "engine/tween/tween_property.hpp"

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/tween/anchored_position_target.hpp"
#include "engine/tween/color_target.hpp"

namespace engine::tween_property {
namespace {

// Appends matching components to out, depth first, an object's own before those of its children.
// Components already being destroyed are left out. With first_only a match ends the search before
// the children are visited. The pointers are borrowed and hold only as long as the components
// live.
template <class Target>
void collect(SceneObject& object, bool subtree, bool first_only, std::vector<Component*>& out) {
    for (const auto& c : object.components()) {
        if (c->destroying() || !component_cast<Target>(c.get())) continue;
        out.push_back(c.get());
        if (first_only) return;
    }
    if (!subtree) return;
    for (Transform* child : object.transform().children()) collect<Target>(child->object(), true, false, out);
}

// v is a copy, so the caller's vector stays as it was. Axis 0 is x, 1 is y and anything else is z.
Vec3 with_axis(Vec3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

}  // namespace

// Has to name the same properties that components_for() collects for, as the two switches are
// separate.
bool uses_components(TweenProperty property) {
    switch (property) {
        case TweenProperty::anchored_position:
        case TweenProperty::anchored_x:
        case TweenProperty::anchored_y:
        case TweenProperty::alpha:
        case TweenProperty::alpha_tree:
        case TweenProperty::color:
            return true;
        default:
            return false;
    }
}

std::vector<Component*> components_for(TweenProperty property, SceneObject& object) {
    std::vector<Component*> out;
    switch (property) {
        case TweenProperty::anchored_position:
        case TweenProperty::anchored_x:
        case TweenProperty::anchored_y:
            // Only the first matching component is driven here, unlike alpha and colour, which
            // take every match on the object.
            collect<AnchoredPositionTarget>(object, false, true, out);
            break;
        case TweenProperty::alpha:
            collect<AlphaTarget>(object, false, false, out);
            break;
        case TweenProperty::alpha_tree:
            collect<AlphaTarget>(object, true, false, out);
            break;
        case TweenProperty::color:
            collect<ColorTarget>(object, false, false, out);
            break;
        // Transform properties, plain values and delayed calls have no components, so the list
        // stays empty.
        default:
            break;
    }
    return out;
}

// Float results convert to a TweenValue whose other channels are zero. For component properties,
// component must be non-null and implement that property's target interface, because the cast
// result is dereferenced directly.
TweenValue read(TweenProperty property, SceneObject& object, Component* component) {
    const Transform& t = object.transform();
    switch (property) {
        case TweenProperty::position:
            return t.position();
        case TweenProperty::position_x:
            return t.position().x;
        case TweenProperty::position_y:
            return t.position().y;
        case TweenProperty::position_z:
            return t.position().z;
        case TweenProperty::local_position:
            return t.local_position();
        case TweenProperty::local_x:
            return t.local_position().x;
        case TweenProperty::local_y:
            return t.local_position().y;
        case TweenProperty::local_z:
            return t.local_position().z;
        case TweenProperty::scale:
            return t.local_scale();
        case TweenProperty::scale_x:
            return t.local_scale().x;
        case TweenProperty::scale_y:
            return t.local_scale().y;
        case TweenProperty::rotation:
            return t.local_rotation();
        case TweenProperty::anchored_position:
            return component_cast<AnchoredPositionTarget>(component)->anchored_position();
        case TweenProperty::anchored_x:
            return component_cast<AnchoredPositionTarget>(component)->anchored_position().x;
        case TweenProperty::anchored_y:
            return component_cast<AnchoredPositionTarget>(component)->anchored_position().y;
        case TweenProperty::alpha:
        case TweenProperty::alpha_tree:
            return component_cast<AlphaTarget>(component)->alpha();
        case TweenProperty::color:
            return component_cast<ColorTarget>(component)->color();
        // A spline tween writes the local position, so that is also what is read for it.
        case TweenProperty::spline:
            return t.local_position();
        case TweenProperty::none:
        case TweenProperty::value:
            return {};
    }
    return {};
}

void write(TweenProperty property, SceneObject& object, Component* component, const TweenValue& value) {
    Transform& t = object.transform();
    switch (property) {
        case TweenProperty::position:
            t.set_position(value.vec3());
            break;
        case TweenProperty::position_x:
        case TweenProperty::position_y:
        case TweenProperty::position_z: {
            // Relies on the three position axes standing next to each other in the enum, in x, y,
            // z order: position_z minus position_x is 2, which with_axis() takes as z.
            int axis = static_cast<int>(property) - static_cast<int>(TweenProperty::position_x);
            // The position is read afresh at every write, so the other two axes keep whatever
            // something else has set them to.
            t.set_position(with_axis(t.position(), axis, value.x));
            break;
        }
        case TweenProperty::local_position:
        case TweenProperty::spline:
            t.set_local_position(value.vec3());
            break;
        case TweenProperty::local_x:
        case TweenProperty::local_y:
        case TweenProperty::local_z: {
            // The same dependence on enum order, counted from local_x: local_y gives 1, hence y.
            int axis = static_cast<int>(property) - static_cast<int>(TweenProperty::local_x);
            t.set_local_position(with_axis(t.local_position(), axis, value.x));
            break;
        }
        case TweenProperty::scale:
            t.set_local_scale(value.vec2());
            break;
        case TweenProperty::scale_x:
            // The other axis comes from the current scale, so scale_x and scale_y tweens can run
            // side by side on one object.
            t.set_local_scale({value.x, t.local_scale().y});
            break;
        case TweenProperty::scale_y:
            t.set_local_scale({t.local_scale().x, value.x});
            break;
        case TweenProperty::rotation:
            t.set_local_rotation(value.x);
            break;
        case TweenProperty::anchored_position:
            component_cast<AnchoredPositionTarget>(component)->set_anchored_position(value.vec2());
            break;
        case TweenProperty::anchored_x:
        case TweenProperty::anchored_y: {
            auto* target = component_cast<AnchoredPositionTarget>(component);
            // The target takes a whole Vec2, so the current one is fetched and a single axis
            // replaced before it goes back.
            Vec2 p = target->anchored_position();
            (property == TweenProperty::anchored_x ? p.x : p.y) = value.x;
            target->set_anchored_position(p);
            break;
        }
        case TweenProperty::alpha:
        case TweenProperty::alpha_tree:
            component_cast<AlphaTarget>(component)->set_alpha(value.x);
            break;
        case TweenProperty::color:
            component_cast<ColorTarget>(component)->set_color(value.color());
            break;
        // Nothing on the object to set: a delayed call only waits, and a plain value reaches game
        // code through value_action.
        case TweenProperty::none:
        case TweenProperty::value:
            break;
    }
}

}  // namespace engine::tween_property
