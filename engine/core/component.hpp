#pragma once
// Base of everything attached to a scene object. A component is owned by its object, knows its
// type description (for data loading, copying and dumping) and receives lifecycle callbacks:
//   on_create       once, on the main thread, right after the object (and, for files, every reference
//                   in the file) exists; the object may still be inactive.
//   on_first_active once, before the component's first physics step, frame or after-frame call, the
//                   first time it is enabled on an active object.
//   on_enable / on_disable  whenever the effective active-and-enabled state changes after creation.
//   on_destroy      once, at the end of the frame its object (or the component) was destroyed, or when
//                   its scene is replaced. Do not create objects in it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/behaviour_stage.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class CastTable;
class SceneObject;
class Scene;
class Transform;
struct TypeInfo;

class Component {
  public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;
    const TypeInfo& type() const { return *type_; }
    const Lifetime& lifetime() const { return lifetime_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled and on an object active in the hierarchy, and not being destroyed.
    bool is_active_and_enabled() const {
        return enabled_ && !destroying_ && object_active_ && *object_active_;
    }

    template <class T>
    T* get_component() const;

    virtual void on_create() {}
    virtual void on_first_active() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // Where lookups by type find their answers for this component's class (see component_cast).
    const CastTable* cast_table() const { return cast_table_; }
    // Grows with every component added to any object: an object's components in the order added.
    std::uint64_t attach_order() const { return attach_order_; }
    // Where the component is in its life, as the scene machinery keeps it.
    bool is_behaviour() const { return is_behaviour_; }
    bool first_active_done() const { return first_active_done_; }
    bool created() const { return created_; }
    bool destroying() const { return destroying_; }
    // The frame stages the component's class takes part in, if it is a behaviour.
    std::uint8_t stages() const { return stages_; }

  protected:
    bool is_behaviour_ = false;

  private:
    // Only the scene and its objects move a component through its life.
    friend class Scene;
    friend class SceneObject;
    template <class T, class... Args>
    friend std::unique_ptr<T> make_component(Args&&... args);
    void attach(SceneObject& object, const TypeInfo& type);
    void set_attach_order(std::uint64_t order) { attach_order_ = order; }
    void mark_first_active_done() { first_active_done_ = true; }
    void mark_created() { created_ = true; }
    bool was_live() const { return was_live_; }
    void set_was_live(bool live) { was_live_ = live; }
    void mark_destroying() { destroying_ = true; }
    Lifetime& lifetime_mut() { return lifetime_; }

    SceneObject* object_ = nullptr;
    Transform* transform_ = nullptr;       // the object's, which it keeps for life
    const bool* object_active_ = nullptr;  // the object's active-in-hierarchy flag, read every stage
    const TypeInfo* type_ = nullptr;
    const CastTable* cast_table_ = nullptr;
    std::uint64_t attach_order_ = 0;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool first_active_done_ = false;
    bool created_ = false;
    bool was_live_ = false;
    bool destroying_ = false;
    std::uint8_t stages_ = kEveryBehaviourStage;
};

// How components are made (add_component<T>, the type registry): with what their class overrides
// noted, the frame stages here and, through a base class's static `note_made_class<T>(T&)`, whatever
// that base's own system wants to know. A component made any other way takes part in everything.
template <class T, class... Args>
std::unique_ptr<T> make_component(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).stages_ = stages_taken_by<T>();
    if constexpr (requires { T::template note_made_class<T>(*component); })
        T::template note_made_class<T>(*component);
    return component;
}

}  // namespace engine
