#pragma once
// The on-screen log window: draws the collected log text (_moje::log_str) at the top left. It keeps
// itself alive across scene loads and single; _moje::log creates it on demand as "log_skript_go", and
// the debug panel closes it by destroying its object.
//
// Callbacks: on_create keeps it alive (or discards a second window); on_gui draws the text.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/ui/gui.hpp"

namespace game {

class log_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    // Made at the first drawing, then reused.
    engine::GuiStyle style;
    bool style_made = false;
    // The natural size of the log text in `style`, pixels, measured at every drawing.
    engine::Vec2 size;
    // The live window; empty when none exists.
    static engine::Ref<log_skript> playerInstance;

    void on_create() override;
    void on_gui() override;
};

// A copy of the skin's box style with white, upper-left, wrapped text whose size is `per_800` for
// every whole 800 pixels of screen width (0, the default size, on narrower screens).
engine::GuiStyle overlay_style(int per_800);

}  // namespace game
