#pragma once
// Self-description of component types: the type name used in data, the fields settable from scene
// files (also copied on instantiation and written by --dump), the operations that scene bindings
// (buttons) may call with no argument or one scene-object argument, class-wide fields (dumped once per
// class) and the reset of class-wide state.
//
// Each component class declares `static engine::TypeInfo describe();` (its header needs only
// type_info_fwd.hpp) and writes it in its .cpp with engine/core/type_builder.hpp, usually as
//   return engine::describe<coin>("coin").field("hodnota", &coin::hodnota).operation("zober", &coin::zober);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;
class Component;
class SceneNeeds;
class SceneObject;

// Reference resolution and copying context handed to field readers.
class FieldContext {
  public:
    virtual ~FieldContext() = default;
    // A reference written in data as "@path" or "@path#Type"; resolved after the whole file is built.
    // The callback gets the object (nullptr never: unresolvable paths are load errors).
    virtual void defer_reference(const std::string& path, std::function<void(SceneObject&)> assign) = 0;
    // When copying an object tree: the copy of an object inside the copied tree, or the object itself.
    virtual SceneObject* map_object(SceneObject* original) const { return original; }
};

struct FieldInfo {
    std::string name;
    std::string kind;  // "bool", "int", "float", "string", "vec2", ..., "ref", "list of float"
    // Throws FieldError (with what was expected) on a wrong value.
    std::function<void(Component&, const Json&, FieldContext&)> read;
    std::function<void(const Component&, Json& out)> write;
    std::function<void(const Component& from, Component& to, const FieldContext&)> copy;
};

struct OperationInfo {
    std::string name;
    bool takes_object = false;
    std::function<void(Component&, SceneObject*)> call;
};

struct ClassFieldInfo {
    std::string name;
    std::function<void(Json& out)> write;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<ClassFieldInfo> class_fields;
    std::function<void()> reset_class_state;
    // The class's scene lookups (its `find_parts(SceneNeeds&)`, taken up by describe<T>); empty for
    // classes that look nothing up by name.
    std::function<void(Component&, SceneNeeds&)> find_parts;

    const FieldInfo* field(const std::string& n) const;
    const OperationInfo* operation(const std::string& n) const;
};

// The one TypeInfo instance of a component class (from T::describe(), built once).
template <class T>
const TypeInfo& type_of() {
    static const TypeInfo info = T::describe();
    return info;
}

}  // namespace engine
