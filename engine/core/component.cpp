/*
 * Ties a component to its object and scene. Until attach() has run, the cached pointers are null
 * and scene() must not be called.
 */
#include "engine/core/component.hpp"

#include "engine/core/component_cast.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"

namespace engine {

Component::~Component() = default;

void Component::attach(SceneObject& object, const TypeInfo& type) {
    object_ = &object;
    transform_ = &object.transform();
    object_active_ = &object.active_in_hierarchy_flag();
    type_ = &type;
    cast_table_ = &CastTable::of(*this);
}

Scene& Component::scene() const {
    return object_->scene();
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object there is no scene to tell, so only the flag is kept.
    if (object_) object_->scene().notify_hierarchy_changed(*object_);
}

}  // namespace engine
