#pragma once
// A scene owns its objects (in creation order) and the per-scene state of systems (extensions, such as
// the physics world). Objects are created live: components get on_create at once; on_first_active
// comes before their first frame work. Destruction is deferred to the end of the frame.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/component_index.hpp"
#include "engine/core/scene_object.hpp"

namespace engine {

// Per-scene state of a system, created on first use by Scene::extension<T>(); destroyed after the
// scene's objects.
class SceneExtension {
  public:
    virtual ~SceneExtension() = default;
};

class Scene {
  public:
    // held: built off-thread; Scene::release_creation makes it live on the main thread.
    explicit Scene(std::string name, std::string file = {}, bool held = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }

    SceneObject& create_object(std::string name, SceneObject* parent = nullptr);
    // A deep copy of an object with its components' described fields and its children; references
    // into the copied tree point to the copies. Placed under parent (nullptr: a root) keeping the
    // original's local values.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Deferred to the end of the frame, children included. Refs read empty once it happens.
    void destroy(SceneObject& object);
    void destroy(Component& component);

    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Every object in creation order (including those waiting for destruction).
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // The first object with that name anywhere in the scene.
    SceneObject* find(std::string_view name, bool include_inactive = false) const;
    // "Canvas/gramec": a root by name, then children by name.
    SceneObject* find_path(std::string_view path) const;
    SceneObject* find_with_tag(std::string_view tag) const;
    std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_component(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> find_components(bool include_inactive = false) const;
    // What find_components gives, into `out`, from a list the scene keeps: for systems that go
    // through every renderer, camera or canvas each frame. `only` narrows the list by a property of
    // the class, such as renderers that prepare.
    template <class T>
    void collect_components(std::vector<T*>& out, bool include_inactive = false,
                            bool (*only)(const T&) = nullptr) const;

    template <class T>
    T& extension();

    // --- frame machinery (Engine and SceneManager) ---
    // on_first_active for every behaviour and component live and not yet started.
    void run_first_active();
    // Calls fn for every active-and-enabled behaviour whose class takes part in the stage, first
    // starting any that are new.
    template <class F>
    void for_each_active_behaviour(BehaviourStage stage, F&& fn);
    void tick_routines(double scaled_dt, double unscaled_dt);
    std::uint64_t add_routine(Behaviour& owner, Routine routine);
    void stop_routine(std::uint64_t id);
    void stop_routines_of(const Behaviour& owner);
    // Executes deferred destruction. Returns true when anything was destroyed.
    bool flush_destroyed();
    // While creation is held, new components wait for on_create (a file or a copy being built, whose
    // references are not resolved yet). Releasing the last hold runs them in creation order.
    void hold_creation() { ++creation_hold_; }
    void release_creation();
    bool live() const { return creation_hold_ == 0; }
    // Removes a tree built under a hold that failed to load, without any callbacks.
    void discard_unborn(SceneObject& root);
    // Moves a keep-alive root (and its subtree) into another scene.
    void move_object_to(SceneObject& root, Scene& target);

    // Internal bookkeeping used by SceneObject.
    void attach_component(Component& component);
    void notify_hierarchy_changed(SceneObject& object);
    void on_root_changed(SceneObject& object, bool is_root);

  private:
    struct RoutineSlot {
        std::uint64_t id;
        Ref<Behaviour> owner;
        Routine routine;
    };
    void collect_subtree(SceneObject& object, std::vector<SceneObject*>& out);
    void update_live_state(Component& component);
    void list_behaviour(Component& behaviour);
    // One behaviour's turn in a stage: started if it is new, then called if it is live.
    template <class F>
    void visit_behaviour(Component& behaviour, F& fn);
    // Takes components out of every list of them the scene keeps.
    void forget_components(const std::function<bool(Component*)>& gone);

    std::string name_;
    std::string file_;
    int creation_hold_ = 0;
    std::vector<Component*> pending_create_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::uint64_t next_object_order_ = 0;
    std::vector<Component*> components_;  // creation order
    std::vector<Component*> behaviours_;  // the behaviours among them, in the same order
    // Per stage, the behaviours whose class takes part in it, in the same order.
    std::array<std::vector<Component*>, kBehaviourStageCount> stage_behaviours_;
    mutable ComponentIndex index_;  // filled as lists are asked for
    std::vector<Component*> pending_first_active_;
    std::vector<SceneObject*> destroy_queue_;
    std::vector<Component*> component_destroy_queue_;
    std::vector<RoutineSlot> routines_;
    std::uint64_t next_routine_id_ = 1;
    std::map<std::type_index, std::unique_ptr<SceneExtension>> extensions_;
};

template <class T>
T* Scene::find_component(bool include_inactive) const {
    for (const auto& o : objects_) {
        if (o->destroying() || (!include_inactive && !o->active_in_hierarchy())) continue;
        if (T* t = o->get_component<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::find_components(bool include_inactive) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
        if (o->destroying() || (!include_inactive && !o->active_in_hierarchy())) continue;
        for (T* t : o->get_components<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
void Scene::collect_components(std::vector<T*>& out, bool include_inactive, bool (*only)(const T&)) const {
    out.clear();
    for (const ComponentIndex::Entry& e : index_.of<T>(components_, only)) {
        const SceneObject& o = e.component->object();
        if (e.component->destroying() || o.destroying() || (!include_inactive && !o.active_in_hierarchy()))
            continue;
        out.push_back(static_cast<T*>(e.as_type));
    }
}

template <class F>
void Scene::visit_behaviour(Component& c, F& fn) {
    if (!c.created() || !c.is_active_and_enabled()) return;
    if (!c.first_active_done()) {
        c.mark_first_active_done();
        c.on_first_active();
        if (!c.is_active_and_enabled()) return;
    }
    fn(static_cast<Behaviour&>(c));
}

template <class F>
void Scene::for_each_active_behaviour(BehaviourStage stage, F&& fn) {
    run_first_active();
    // Behaviours added during this stage wait for the next one.
    const std::size_t all = behaviours_.size();
    const auto& taking_part = stage_behaviours_[std::size_t(stage)];
    const std::size_t count = taking_part.size();
    for (std::size_t i = 0; i < count && i < taking_part.size(); ++i) {
        Component* c = taking_part[i];
        visit_behaviour(*c, fn);
        if (pending_first_active_.empty()) continue;
        // Something came alive during the stage. A behaviour that did starts at its turn in this
        // stage even when its class skips the stage, so the rest of the stage visits every one.
        auto at = std::find(behaviours_.begin(), behaviours_.end(), c);
        for (std::size_t j = std::size_t(at - behaviours_.begin()) + 1; j < all && j < behaviours_.size();
             ++j)
            visit_behaviour(*behaviours_[j], fn);
        return;
    }
}

template <class T>
T& Scene::extension() {
    auto& slot = extensions_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>(*this);
    return static_cast<T&>(*slot);
}

}  // namespace engine
