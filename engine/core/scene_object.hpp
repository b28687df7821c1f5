#pragma once
// A scene object: name, tag, layer, own active flag, a Transform and owned components.
// Objects are owned by their Scene; the hierarchy is held by Transform. Destruction is deferred to the
// end of the frame (Scene::destroy). Keep a Ref<SceneObject>, never a raw pointer, across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Component;
class Scene;
struct TypeInfo;

class SceneObject {
  public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer);

    // Own flag and the effective one (this and every ancestor active).
    bool active_self() const { return active_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    // Where that flag lives, for components that read it on every call.
    const bool& active_in_hierarchy_flag() const { return active_in_hierarchy_; }
    // Deactivation sends on_disable to enabled components; reactivation sends on_enable (and
    // on_first_active before the next frame work, if they never had it).
    void set_active(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* parent() const;
    Scene& scene() const { return *scene_; }
    const Lifetime& lifetime() const { return lifetime_; }
    bool destroying() const { return destroying_; }
    // The object's place in its scene's order of objects (Scene::objects()).
    std::uint64_t scene_order() const { return scene_order_; }

    // Survives scene loads (a root object only; setting it detaches from the parent).
    void set_keep_alive(bool keep);
    bool keep_alive() const { return keep_alive_; }

    // "a/b/c" relative to this object; "" is this object, ".." the parent.
    SceneObject* find(std::string_view path) const;
    // Searches the whole subtree, depth first, this object included.
    SceneObject* find_descendant(std::string_view name, bool include_inactive = true) const;
    std::string path() const;

    // Components. add_component<T>() calls on_create at once when the object is already live.
    template <class T, class... Args>
    T& add_component(Args&&... args);
    // A component made from its type description (loading, copying); it belongs to this object from now.
    Component& add_component(std::unique_ptr<Component> component, const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get_component() const;
    template <class T>
    std::vector<T*> get_components() const;
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;
    template <class T>
    T* get_component_in_parent(bool include_inactive = false) const;
    Component* get_component(const TypeInfo& type) const;
    // Removal is deferred like object destruction.
    void destroy_component(Component& component);

  private:
    friend class Scene;
    friend class Transform;
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const;

    Scene* scene_;
    std::uint64_t scene_order_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool active_in_hierarchy_ = true;  // cached; kept current by Scene::notify_hierarchy_changed
    bool keep_alive_ = false;
    bool destroying_ = false;
    Lifetime lifetime_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/scene_object_inl.hpp"
