#pragma once
// A button: a click on its element (see PointerDispatcher for what a click is) calls every binding of
// on_click, in order, while the button is interactable. Needs a raycast-target graphic on its object
// or below it to be hit.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/ui/operation_binding.hpp"

namespace engine {

class Button : public Behaviour {
  public:
    static TypeInfo describe();

    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }
    const std::vector<OperationBinding>& on_click() const { return on_click_; }

    // Runs the bindings, as a click does.
    void click() const;
    void on_pointer_click(const PointerEvent&) override { click(); }

  private:
    bool interactable_ = true;
    std::vector<OperationBinding> on_click_;
};

}  // namespace engine
