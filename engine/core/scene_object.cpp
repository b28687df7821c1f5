/*
 * Keeps an object's own state and component list, and passes changes with wider effect onward:
 * activation, component attachment and component removal go to the Scene, parenting to the
 * Transform. The name searches walk the Transform's child lists and do not return an object
 * already marked as destroying. The cached hierarchy flag is not written here; it follows from
 * notifying the Scene.
 */
#include "engine/core/scene_object.hpp"

#include "engine/core/component.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Component lifetimes end while the components still exist; components_ is freed only after
    // this body has run.
    for (auto& c : components_) c->lifetime_mut().end();
    lifetime_.end();
}

void SceneObject::set_layer(int layer) {
    // Accepts 0 to 31; 32 or -1 silently leaves the old layer in place.
    if (layer >= 0 && layer < 32) layer_ = layer;
}

void SceneObject::set_active(bool active) {
    if (active_ == active) return;
    active_ = active;
    scene_->notify_hierarchy_changed(*this);
}

SceneObject* SceneObject::parent() const {
    return transform_.parent() ? &transform_.parent()->object() : nullptr;
}

void SceneObject::set_keep_alive(bool keep) {
    if (keep && transform_.parent()) transform_.set_parent(nullptr, true);
    keep_alive_ = keep;
}

SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Consumes one part per pass: "a//b" yields "a", an empty part that is skipped, then "b".
        // A ".." above a root makes current null, which ends the loop and returns null.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent();
            continue;
        }
        const SceneObject* next = nullptr;
        for (Transform* child : current->transform_.children())
            if (child->object().name() == part && !child->object().destroying()) {
                next = &child->object();
                break;
            }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::find_descendant(std::string_view name, bool include_inactive) const {
    if (!include_inactive && !active_) return nullptr;
    if (name_ == name && !destroying_) return const_cast<SceneObject*>(this);
    for (Transform* child : transform_.children())
        if (SceneObject* found = child->object().find_descendant(name, include_inactive)) return found;
    return nullptr;
}

std::string SceneObject::path() const {
    return parent() ? parent()->path() + "/" + name_ : name_;
}

Component& SceneObject::add_component(std::unique_ptr<Component> component, const TypeInfo& type) {
    // The reference outlives the move below, because only ownership changes hands and the
    // component stays at its address.
    Component& c = *component;
    c.attach(*this, type);
    components_.push_back(std::move(component));
    scene_->attach_component(c);
    return c;
}

Component* SceneObject::get_component(const TypeInfo& type) const {
    // Matches by the description's address, so pass the instance from type_of<T>(), not a copy.
    for (const auto& c : components_)
        if (!c->destroying() && &c->type() == &type) return c.get();
    return nullptr;
}

void SceneObject::destroy_component(Component& component) {
    scene_->destroy(component);
}

}  // namespace engine
