/*
 * Finds components by walking an object's own list, its subtree or its chain of parents. Each
 * lookup skips components being destroyed and tests the rest with component_cast, returning
 * pointers that the objects still own. The two subtree lookups share collect_in_children(), which
 * differs only in whether it stops at the first match.
 */
#pragma once
// Template members of SceneObject and Component (component lookup).
#include <type_traits>

#include "engine/core/component.hpp"
#include "engine/core/component_cast_inl.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

template <class T, class... Args>
T& SceneObject::add_component(Args&&... args) {
    // The inner call picks the non-template overload, which attaches and stores the component. The
    // cast back holds because make_component<T> has just built it.
    return static_cast<T&>(add_component(make_component<T>(std::forward<Args>(args)...), type_of<T>()));
}

template <class T>
T* SceneObject::get_component() const {
    for (const auto& c : components_)
        if (!c->destroying())
            if (auto* t = component_cast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::get_components() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroying())
            if (auto* t = component_cast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void SceneObject::collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const {
    // The own flag is enough here: callers have checked the starting object's effective flag, and
    // the recursion passes through every level below it.
    if (!include_inactive && !active_) return;
    for (const auto& c : components_) {
        if (c->destroying()) continue;
        if (auto* t = component_cast<T>(c.get())) {
            out.push_back(t);
            if (first_only) return;
        }
    }
    for (Transform* child : transform_.children()) {
        child->object().collect_in_children(out, include_inactive, first_only);
        // Relies on out being empty at the outermost call when first_only is set.
        if (first_only && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    std::vector<T*> out;
    collect_in_children(out, include_inactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
    std::vector<T*> out;
    if (!include_inactive && !active_in_hierarchy()) return out;
    collect_in_children(out, include_inactive, false);
    return out;
}

template <class T>
T* SceneObject::get_component_in_parent(bool include_inactive) const {
    for (const SceneObject* o = this; o; o = o->parent()) {
        // An inactive object is passed over but the climb goes on. With an active root, an
        // inactive middle and a leaf below, a search from the leaf can still find the root's
        // component.
        if (!include_inactive && !o->active_in_hierarchy()) continue;
        if (T* t = o->get_component<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::get_component() const {
    // Searches the owning object, so the result can be this very component.
    return object_->get_component<T>();
}

}  // namespace engine
