#pragma once
// What a component needs of its scene, found and reported in one place.
//
// A class that looks parts up by name (children, paths, components, joints, sound channels, tags,
// settings the scene must make) does every such lookup in one member, which must be public for
// describe<T> to take it up:
//     void find_parts(engine::SceneNeeds& needs);
// It only finds parts and keeps them in fields; a class-wide field it sets only when
// !needs.checking(), since a check must not disturb the running game. Its set-up (on_create or
// on_first_active) runs it with a run-time SceneNeeds and stops where a part it needs is missing:
//     engine::SceneNeeds needs(*this);
//     find_parts(needs);
//     if (!needs.met()) return;
// The scene check (`wobble --check`, a test over every scene file) builds a scene without running it
// and calls the same find_parts of every component with a collecting SceneNeeds, so the contract of a
// class is the code that needs it: nothing to register, no second list to keep in step.
//
// A missing part is one line "object path: class needs what", e.g.
//     Main Camera: _game needs the object "Canvas/gramec"
// logged as a warning at run time, collected in a check. A lookup from a part that is itself missing
// finds nothing and adds no line (the missing part already has one).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

class Component;
class Scene;

class SceneNeeds {
  public:
    // At run time: each missing part is logged as a warning.
    explicit SceneNeeds(const Component& owner);
    // In a scene check: each missing part becomes one of `lines`.
    SceneNeeds(const Component& owner, std::vector<std::string>& lines);

    // Nothing asked for so far was missing.
    bool met() const { return met_; }
    bool checking() const { return lines_ != nullptr; }

    // By path from the scene's roots ("Canvas/gramec"), else the first object of that name anywhere,
    // inactive ones included.
    SceneObject* object(std::string_view path);
    // By path below `from` ("" is `from` itself, ".." its parent).
    SceneObject* child(const SceneObject* from, std::string_view path);
    // The parent of `of`.
    SceneObject* parent(const SceneObject* of);
    // A component of type T (a joint, a collider, a sound player...) on `on`.
    template <class T>
    T* component(const SceneObject* on);
    template <class T>
    T* object_with(std::string_view path) {
        return component<T>(object(path));
    }
    template <class T>
    T* child_with(const SceneObject* from, std::string_view path) {
        return component<T>(child(from, path));
    }
    // Every object carrying the tag; at least one must.
    std::vector<SceneObject*> tagged(std::string_view tag);
    // A per-object setting of the owner that the scene must make (a reference, a name, a count).
    bool setting(bool is_set, std::string_view field);
    // Whatever else the class finds its own way: `found` as it is, reported as `what` when empty.
    template <class P>
    P require(P found, std::string_view what) {
        if (!found) missing(what);
        return found;
    }
    // A template the owner instantiates at run time. A check places one into the checked scene at
    // the owner's position, so that what the template's classes need is checked too.
    void instantiates(std::string_view template_name);

    void missing(std::string_view what);

  private:
    void missing_component(const SceneObject& on, const std::string& type);

    const Component& owner_;
    std::vector<std::string>* lines_ = nullptr;
    bool met_ = true;
};

template <class T>
T* SceneNeeds::component(const SceneObject* on) {
    if (!on) return nullptr;
    T* found = on->get_component<T>();
    if (!found) missing_component(*on, type_of<T>().name);
    return found;
}

// Every unmet need of every component in a scene built without running it (SceneLoader with
// live = false), one line each, in scene order, without repeats.
std::vector<std::string> unmet_needs(Scene& scene);

}  // namespace engine
