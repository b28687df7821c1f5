/*
 * Turns an operation named in scene data into a call on a live component. read takes the name at
 * once but leaves the target to a deferred step, which finds the component and checks that it
 * offers the operation with a matching argument. invoke looks the operation up by name again at
 * each call, and write and copy carry the binding to JSON or to another binding.
 */
#include "engine/ui/operation_binding.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {
namespace {

// Passes over components being destroyed, so a binding without a type does not settle on one that
// is about to go.
Component* component_with_operation(const SceneObject& object, const std::string& operation) {
    for (const auto& c : object.components())
        if (!c->destroying() && c->type().operation(operation)) return c.get();
    return nullptr;
}

}  // namespace

void OperationBinding::invoke() const {
    Component* c = target.get();
    if (!c) return;
    if (const OperationInfo* op = c->type().operation(operation)) op->call(*c, argument.get());
}

void FieldCodec<OperationBinding>::read(OperationBinding& v, const Json& j, FieldContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j.contains("operation") || !j["operation"].is_string())
        throw_expected("{\"target\": \"@path#Type\", \"operation\": name}", j);
    v.operation = j["operation"].get<std::string>();
    // The key's presence alone sets this flag; the deferred step compares it with what the
    // operation takes.
    v.passes_argument = j.contains("argument");
    if (v.passes_argument) FieldCodec<Ref<SceneObject>>::read(v.argument, j["argument"], ctx);
    auto [path, type_name] = split_reference(j["target"]);
    // v is captured by reference, so the binding must stay at its address until the deferred
    // references are resolved. The path and type name are locals of this call and are copied.
    ctx.defer_reference(path, [&v, path = path, type_name = type_name](SceneObject& target) {
        Component* c = type_name.empty() ? component_with_operation(target, v.operation)
                                         : find_component_by_type_name(target, type_name);
        if (!c)
            throw FieldError(type_name.empty()
                                 ? "no component on '" + path + "' has an operation '" + v.operation + "'"
                                 : "no component " + type_name + " on '" + path + "'");
        const OperationInfo* op = c->type().operation(v.operation);
        if (!op) throw FieldError(c->type().name + " has no operation '" + v.operation + "'");
        // A mismatch either way stops the load here, so invoke can pass the argument on without
        // checking it.
        if (op->takes_object != v.passes_argument)
            throw FieldError(
                "operation '" + v.operation + "' " +
                (op->takes_object ? "needs an \"argument\" (a scene object)" : "takes no \"argument\""));
        v.target.reset(c);
    });
}

void FieldCodec<OperationBinding>::write(const OperationBinding& v, Json& out) {
    // This replaces the whole of out, so it has to come before the other keys are added.
    out = {{"operation", v.operation}};
    FieldCodec<Ref<Component>>::write(v.target, out["target"]);
    if (v.passes_argument) FieldCodec<Ref<SceneObject>>::write(v.argument, out["argument"]);
}

void FieldCodec<OperationBinding>::copy(const OperationBinding& from, OperationBinding& to,
                                        const FieldContext& ctx) {
    FieldCodec<Ref<Component>>::copy(from.target, to.target, ctx);
    FieldCodec<Ref<SceneObject>>::copy(from.argument, to.argument, ctx);
    to.operation = from.operation;
    to.passes_argument = from.passes_argument;
}

}  // namespace engine
