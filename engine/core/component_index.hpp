#pragma once
// The scene's lists of components by type, for systems that go through every renderer, camera or
// canvas each frame: a list is made the first time a type is asked for and from then on kept as
// components come and go, so no frame searches the scene. Each list is in the order
// Scene::find_components gives (objects in scene order, an object's components in the order added).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component_cast.hpp"

namespace engine {

class Component;

class ComponentIndex {
  public:
    // A listed component and where its T is (found once, when it is listed).
    struct Entry {
        Component* component;
        void* as_type;
    };

    // The components that are a T (nullptr-free, possibly being destroyed) and, if `only` is given,
    // for which it holds: a property of the class that never changes. Builds the list from `all` (the
    // scene's components) the first time.
    template <class T>
    const std::vector<Entry>& of(const std::vector<Component*>& all, bool (*only)(const T&) = nullptr) {
        const int query = cast_query<T>();
        const auto key = reinterpret_cast<void (*)()>(only);
        for (auto& list : lists_)
            if (list.query == query && list.only == key) return list.items;
        lists_.push_back({query,
                          key,
                          [only](Component* c) -> void* {
                              T* t = component_cast<T>(c);
                              return t && (!only || only(*t)) ? t : nullptr;
                          },
                          {}});
        for (Component* c : all) insert(lists_.back(), c);
        return lists_.back().items;
    }
    void add(Component& component);
    void remove_if(const std::function<bool(Component*)>& dead);

    // Where an object's components stand among the scene's (see SceneObject::scene_order).
    static bool before(const Component* a, const Component* b);

  private:
    struct List {
        int query;
        void (*only)();
        std::function<void*(Component*)> as_type;  // nullptr: not listed
        std::vector<Entry> items;
    };
    static void insert(List& list, Component* c);

    std::vector<List> lists_;
};

}  // namespace engine
