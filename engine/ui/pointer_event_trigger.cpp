/*
 * Runs bindings from scene data when pointer events arrive. Each callback passes its kind to fire,
 * which goes through the triggers in list order and invokes those of that kind. The codec keeps a
 * trigger as one JSON object, with the event name beside the keys of its OperationBinding.
 */
#include "engine/ui/pointer_event_trigger.hpp"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/type_builder.hpp"
#include "engine/input/name_table.hpp"

namespace engine {
namespace {
// Indexed by the value of PointerEventKind, so the order here must match the enum: drag is 6 in
// both.
constexpr std::array<std::string_view, 8> kKindNames = {"pointer_enter", "pointer_exit",  "pointer_down",
                                                        "pointer_up",    "pointer_click", "drag_begin",
                                                        "drag",          "drag_end"};
}

std::string_view pointer_event_kind_name(PointerEventKind kind) {
    return kKindNames[std::size_t(kind)];
}
std::optional<PointerEventKind> pointer_event_kind_from_name(std::string_view name) {
    return find_in_name_table<PointerEventKind>(kKindNames, name);
}

void FieldCodec<PointerTrigger>::read(PointerTrigger& v, const Json& j, FieldContext& ctx) {
    // Stays null when the key is missing, and the error then quotes the whole entry instead of the
    // event value.
    const Json* event = j.is_object() && j.contains("event") ? &j["event"] : nullptr;
    std::optional<PointerEventKind> kind;
    if (event && event->is_string()) kind = pointer_event_kind_from_name(event->get<std::string>());
    if (!kind) throw_expected("an \"event\" such as \"pointer_click\" or \"drag_begin\"", event ? *event : j);
    v.event = *kind;
    FieldCodec<OperationBinding>::read(v.action, j, ctx);
}

void FieldCodec<PointerTrigger>::write(const PointerTrigger& v, Json& out) {
    // The binding's write assigns the whole object, so an event stored before it would be lost.
    FieldCodec<OperationBinding>::write(v.action, out);
    out["event"] = pointer_event_kind_name(v.event);
}

void FieldCodec<PointerTrigger>::copy(const PointerTrigger& from, PointerTrigger& to,
                                      const FieldContext& ctx) {
    to.event = from.event;
    FieldCodec<OperationBinding>::copy(from.action, to.action, ctx);
}

TypeInfo PointerEventTrigger::describe() {
    return engine::describe<PointerEventTrigger>("PointerEventTrigger")
        .field("triggers", &PointerEventTrigger::triggers_);
}

void PointerEventTrigger::fire(PointerEventKind kind) const {
    for (const PointerTrigger& t : triggers_)
        if (t.event == kind) t.action.invoke();
}

}  // namespace engine
