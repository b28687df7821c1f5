#pragma once
// The standard pointer-event trigger: for each kind of pointer event, bindings from scene data to run
//   "triggers": [{"event": "pointer_enter", "target": "@Canvas#_menu", "operation": "rachot"}, ...]
// with event one of pointer_enter, pointer_exit, pointer_down, pointer_up, pointer_click, drag_begin,
// drag, drag_end. A game class may derive from it and override the pointer callbacks; calling the base
// callback from the override keeps the scene's bindings for that event. Derived classes describe
// themselves with .inherit(type_of<PointerEventTrigger>()) to keep the "triggers" field.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/operation_binding.hpp"

namespace engine {

enum class PointerEventKind {
    pointer_enter,
    pointer_exit,
    pointer_down,
    pointer_up,
    pointer_click,
    drag_begin,
    drag,
    drag_end
};

std::string_view pointer_event_kind_name(PointerEventKind kind);
std::optional<PointerEventKind> pointer_event_kind_from_name(std::string_view name);

struct PointerTrigger {
    PointerEventKind event = PointerEventKind::pointer_click;
    OperationBinding action;
};

template <>
struct FieldCodec<PointerTrigger> {
    static constexpr const char* kind = "pointer trigger";
    static void read(PointerTrigger& v, const Json& j, FieldContext& ctx);
    static void write(const PointerTrigger& v, Json& out);
    static void copy(const PointerTrigger& from, PointerTrigger& to, const FieldContext& ctx);
};

class PointerEventTrigger : public Behaviour {
  public:
    static TypeInfo describe();

    void on_pointer_enter(const PointerEvent&) override { fire(PointerEventKind::pointer_enter); }
    void on_pointer_exit(const PointerEvent&) override { fire(PointerEventKind::pointer_exit); }
    void on_pointer_down(const PointerEvent&) override { fire(PointerEventKind::pointer_down); }
    void on_pointer_up(const PointerEvent&) override { fire(PointerEventKind::pointer_up); }
    void on_pointer_click(const PointerEvent&) override { fire(PointerEventKind::pointer_click); }
    void on_drag_begin(const PointerEvent&) override { fire(PointerEventKind::drag_begin); }
    void on_drag(const PointerEvent&) override { fire(PointerEventKind::drag); }
    void on_drag_end(const PointerEvent&) override { fire(PointerEventKind::drag_end); }

    const std::vector<PointerTrigger>& triggers() const { return triggers_; }

  private:
    void fire(PointerEventKind kind) const;

    std::vector<PointerTrigger> triggers_;
};

}  // namespace engine
