#pragma once
// A call written in scene data: an operation of a component, with no argument or one scene object.
//   {"target": "@Canvas#_menu", "operation": "play_btn_click"}
//   {"target": "@Canvas", "operation": "lev_btn_click", "argument": "@levelky/mapa/levs/lev003"}
// Without "#Type" the target is the first component on that object describing the operation. The
// operation must exist and its argument must match ("argument" exactly for an operation that takes
// a scene object); anything else is a load error. A binding whose target is gone does nothing.
#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Component;

struct OperationBinding {
    Ref<Component> target;
    std::string operation;
    Ref<SceneObject> argument;
    bool passes_argument = false;

    void invoke() const;
};

template <>
struct FieldCodec<OperationBinding> {
    static constexpr const char* kind = "operation binding";
    static void read(OperationBinding& v, const Json& j, FieldContext& ctx);
    static void write(const OperationBinding& v, Json& out);
    static void copy(const OperationBinding& from, OperationBinding& to, const FieldContext& ctx);
};

}  // namespace engine
