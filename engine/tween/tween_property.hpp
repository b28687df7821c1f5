#pragma once
// Reading and writing each TweenProperty. Transform properties act on the object itself; alpha,
// colour and anchored position act on components that implement the matching target interface.
#include <vector>

#include "engine/tween/tween_desc.hpp"

namespace engine {

class Component;
class SceneObject;

namespace tween_property {

// True for properties written through components rather than the transform.
bool uses_components(TweenProperty property);
// The components a tween of that property drives on (or under) the object, inactive ones included.
std::vector<Component*> components_for(TweenProperty property, SceneObject& object);
// component: one of components_for(...) when uses_components(property), else ignored.
TweenValue read(TweenProperty property, SceneObject& object, Component* component);
void write(TweenProperty property, SceneObject& object, Component* component, const TweenValue& value);

}  // namespace tween_property
}  // namespace engine
