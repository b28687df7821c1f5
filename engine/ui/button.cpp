/*
 * Runs the bindings of on_click_ in list order on a click, or returns early while interactable_ is
 * false.
 */
#include "engine/ui/button.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

TypeInfo Button::describe() {
    return engine::describe<Button>("Button")
        .field("interactable", &Button::interactable_)
        .field("on_click", &Button::on_click_);
}

void Button::click() const {
    if (!interactable_) return;
    for (const OperationBinding& b : on_click_) b.invoke();
}

}  // namespace engine
